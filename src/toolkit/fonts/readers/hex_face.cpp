/*
 * Reads a hex font text line by line into a Face whose one strike is 8 x 16. Each non-empty line
 * is checked in full before the request's characters filter it, so a malformed line fails the read
 * even where its glyph is not wanted. A narrow glyph that passes has its digits unpacked into
 * pixels, while a wide one leaves only its code point in leftOut or a count for the closing note.
 */
#include "toolkit/fonts/readers/hex_face.h"

#include <algorithm>
#include <unordered_set>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

namespace {

constexpr Size narrowCell{8, 16};
// A digit holds four pixels: 8 x 16 / 4 gives 32 digits, and 16 x 16 / 4 gives 64.
constexpr std::size_t narrowDigits = 32;
constexpr std::size_t wideDigits = 64;
constexpr std::size_t mostCodePointDigits = 6;
constexpr std::string_view wideText =
    "a wide glyph of 16 x 16, wider than the font's cell of 8 x 16";

int digitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// True for an empty text as well, so the callers check the length themselves.
bool allDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return digitValue(ch) >= 0; });
}

}  // namespace

Face readHexFace(std::string_view content, std::string_view name, const FaceRequest& request) {
  Face face;
  face.kind = "hex font";
  face.cell = narrowCell;
  face.strikes = {narrowCell};
  // Unifont's own baseline: 14 rows above it, 2 below.
  face.ascent = 14;
  face.descent = 2;
  face.byUnicode = true;
  std::unordered_set<char32_t> wanted;
  if (request.characters) wanted.insert(request.characters->begin(), request.characters->end());
  std::size_t wide = 0;
  bool anyGlyph = false;

  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < content.size();) {
    // A last line without a newline ends at the content's size; `start` then passes the size and
    // the loop ends.
    const std::size_t end = std::min(content.find('\n', start), content.size());
    std::string_view line = content.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const auto failHere = [&](const std::string& cause) {
      toolkit::fail(toolkit::printableText(name) + ":" + std::to_string(lineNumber) + ": " +
                    toolkit::quoted(line) + " is not a hex glyph: " + cause);
    };
    const std::size_t colon = line.find(':');
    // The limit of six digits keeps the value below within 24 bits, so the shifts lose nothing:
    // "0041" gives 0x41.
    if (colon == line.npos || colon == 0 || colon > mostCodePointDigits ||
        !allDigits(line.substr(0, colon))) {
      failHere("a code point of up to 6 hexadecimal digits comes first, then a colon");
    }
    char32_t character = 0;
    for (const char ch : line.substr(0, colon)) {
      character = character << 4 | static_cast<char32_t>(digitValue(ch));
    }
    if (character > 0x10FFFF) failHere("a code point beyond U+10FFFF");
    const std::string_view digits = line.substr(colon + 1);
    if ((digits.size() != narrowDigits && digits.size() != wideDigits) || !allDigits(digits)) {
      failHere("32 hexadecimal digits (8 x 16 pixels) or 64 (16 x 16) follow the colon");
    }
    // Set ahead of the filters, so that a font whose glyphs are all wide or not asked for is not
    // refused as one without glyphs.
    anyGlyph = true;
    if (request.characters && !wanted.contains(character)) continue;
    if (face.characters.contains(character)) continue;  // the first glyph of a code point holds
    if (digits.size() == wideDigits) {
      // A control code's drawing is the font's extra, not a character left out. A character
      // asked for is named where no other font gives it; the rest are counted.
      if (request.characters && !isControl(character)) {
        face.leftOut.emplace(character, std::string(wideText));
      } else if (!isControl(character)) {
        ++wide;
      }
      continue;
    }
    Glyph glyph;
    glyph.size = narrowCell;
    glyph.top = face.ascent;
    glyph.pixels.reserve(narrowCell.width * narrowCell.height);
    for (const char ch : digits) {
      const int value = digitValue(ch);
      // The highest bit is the leftmost pixel, and pixels are the values 0 and 1, not the digits'
      // characters: '3' adds 0, 0, 1, 1. Two digits make a row of eight.
      for (int bit = 3; bit >= 0; --bit) glyph.pixels += static_cast<char>(value >> bit & 1);
    }
    // The size before the push is the index that the new glyph gets, so this line has to come
    // first.
    face.characters.emplace(character, face.glyphs.size());
    face.glyphs.push_back(std::move(glyph));
  }
  if (!anyGlyph) {
    toolkit::fail(toolkit::printableText(name) + ": a hex font without glyphs");
  }
  if (wide > 0) {
    face.notes.push_back({std::to_string(wide) + (wide == 1 ? " wide glyph" : " wide glyphs") +
                              " (16 x 16) left out, wider than the font's cell of 8 x 16",
                          true});
  }
  return face;
}

}  // namespace korvane::fonts
