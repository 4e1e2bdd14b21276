#include "toolkit/fonts/readers/hex_face.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"

namespace korvane::fonts {

namespace {

constexpr Size narrowCell{8, 16};
// Unifont's own baseline: 14 rows above it, 2 below.
constexpr int narrowAscent = 14;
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

// One glyph's line: its code point and its digits, row after row.
struct HexLine {
  char32_t character = 0;
  std::string_view digits;
};

// The line's glyph, or a ToolFailure naming the file, the line and what is wrong with it. A line
// the file ends in, without its line feed, may be cut short: of 32 digits, it may be the first
// half of a wide glyph's 64, and is refused rather than read as a narrow glyph.
HexLine hexLineOf(std::string_view line, std::string_view name, std::size_t lineNumber,
                  bool ended) {
  const auto failHere = [&](const std::string& cause) {
    toolkit::fail(toolkit::printableText(name) + ":" + std::to_string(lineNumber) + ": " +
                  toolkit::quoted(line) + " is not a hex glyph: " + cause);
  };
  const std::size_t colon = line.find(':');
  if (colon == line.npos || colon == 0 || colon > mostCodePointDigits ||
      !allDigits(line.substr(0, colon))) {
    failHere("a code point of up to 6 hexadecimal digits comes first, then a colon");
  }
  HexLine read;
  for (const char ch : line.substr(0, colon)) {
    read.character = read.character << 4 | static_cast<char32_t>(digitValue(ch));
  }
  if (read.character > 0x10FFFF) failHere("a code point beyond U+10FFFF");
  read.digits = line.substr(colon + 1);
  if ((read.digits.size() != narrowDigits && read.digits.size() != wideDigits) ||
      !allDigits(read.digits)) {
    failHere("32 hexadecimal digits (8 x 16 pixels) or 64 (16 x 16) follow the colon");
  }
  if (!ended && read.digits.size() == narrowDigits) {
    failHere(
        "the file ends inside it, after 32 digits that may be the first half of a wide "
        "glyph's 64; a whole line ends with a line feed");
  }
  return read;
}

// A narrow glyph's pixels, four to a digit.
Glyph narrowGlyphOf(std::string_view digits) {
  Glyph glyph;
  glyph.size = narrowCell;
  glyph.top = narrowAscent;
  glyph.pixels.reserve(narrowCell.width * narrowCell.height);
  for (const char ch : digits) {
    const int value = digitValue(ch);
    for (int bit = 3; bit >= 0; --bit) glyph.pixels += static_cast<char>(value >> bit & 1);
  }
  return glyph;
}

// Each line of the content that is not blank, with its number and whether its end ("\n" or
// "\r\n") follows it.
template <class Each>
void forEachLine(std::string_view content, Each each) {
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < content.size();) {
    const std::size_t end = std::min(content.find('\n', start), content.size());
    std::string_view line = content.substr(start, end - start);
    const bool ended = end < content.size();
    start = end + 1;
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) each(line, lineNumber, ended);
  }
}

}  // namespace

Face readHexFace(std::string_view content, std::string_view name, const FaceRequest& request) {
  Face face;
  face.format = FaceFormat::hex;
  face.cell = narrowCell;
  face.strikes = {narrowCell};
  face.ascent = narrowAscent;
  face.byUnicode = true;
  std::unordered_set<char32_t> wanted;
  if (request.characters) wanted.insert(request.characters->begin(), request.characters->end());
  std::size_t wide = 0;
  bool anyGlyph = false;
  // The code points whose narrow glyph came: the first glyph of a code point holds. Of its own
  // order, every narrow glyph counts but only those from the first asked for are unpacked.
  std::vector<bool> narrow(0x110000, false);
  std::size_t own = 0;
  forEachLine(content, [&](std::string_view line, std::size_t lineNumber, bool ended) {
    const HexLine read = hexLineOf(line, name, lineNumber, ended);
    anyGlyph = true;
    if (request.characters && !wanted.contains(read.character)) return;
    if (narrow[read.character]) return;
    if (read.digits.size() == wideDigits) {
      // A control code's drawing is the font's extra, not a character left out. A character
      // asked for is named where no other font gives it; the rest are counted.
      if (request.characters && !isControl(read.character)) {
        face.leftOut.emplace(read.character, std::string(wideText));
      } else if (!isControl(read.character)) {
        ++wide;
      }
      return;
    }
    narrow[read.character] = true;
    const std::size_t index = own++;
    if (!request.characters &&
        (index < request.first || index - request.first >= mostGlyphsInOrder)) {
      return;
    }
    face.characters.emplace(read.character, face.glyphs.size());
    face.glyphs.push_back(narrowGlyphOf(read.digits));
  });
  if (!request.characters) {
    face.glyphCount = own;
    face.firstGlyph = request.first;
  }
  if (!anyGlyph) {
    toolkit::fail(toolkit::printableText(name) + ": a hex font without glyphs");
  }
  if (wide > 0) {
    face.notes.push_back({std::to_string(wide) + (wide == 1 ? " wide glyph" : " wide glyphs") +
                              " (16 x 16) left out, wider than the font's cell of 8 x 16",
                          true});
  }
  requestedStrike(face.strikes, request, name);
  return face;
}

}  // namespace korvane::fonts
