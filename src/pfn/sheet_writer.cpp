/*
 * Writes a font as an editable text sheet. writeSheet puts the first line, a legend, the header
 * and the width ahead of one block a letter, in which letterLine gives the code and rowLine the
 * pixels. A byte that a row cannot show is drawn as clear, so its value survives only in the
 * comment after the row. The font's width must not be zero, as it divides and steps through the
 * letters.
 */
#include "pfn/sheet_writer.h"

#include <cstdio>

#include "toolkit/failures/printable_text.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/readers/sheet_format.h"

namespace korvane::pfn {
namespace {

std::string headerLine(const std::string& header) {
  std::string text;
  // Bytes from 0x80 on become '.' whether char is signed or not: they are then either below 0x20
  // or above 0x7E.
  for (char ch : header) text += ch >= 0x20 && ch < 0x7F ? ch : '.';
  return std::string(fonts::sheet::header) + (header.empty() ? "" : " ") +
         toolkit::hexText(header, " ") + " " + fonts::sheet::comment + " " + text + "\n";
}

std::string letterLine(const PixelFont& font, std::size_t code) {
  std::string line = std::string(fonts::sheet::letter) + " " + fonts::byteText(code);
  // The letter's character, to find letters by: the font's where it says, else the code's in
  // ASCII where it is one.
  if (!font.letterComments.empty()) {
    // Once the font brings comments, a letter without one gets none, rather than the ASCII
    // character of its code.
    if (code < font.letterComments.size() && !font.letterComments[code].empty()) {
      line += std::string(" ") + fonts::sheet::comment + " " + font.letterComments[code];
    }
  } else if (code > 0x20 && code < 0x7F) {
    line += std::string(" ") + fonts::sheet::comment + " " + static_cast<char>(code);
  }
  return line + "\n";
}

// One row: its pixels, then a comment on every byte drawn as clear that was not "0". Bytes from
// `known` on are the file's missing tail, noted once for the letter instead.
std::string rowLine(std::string_view bytes, std::size_t known) {
  std::string row;
  std::string note;
  for (std::size_t column = 0; column < bytes.size(); ++column) {
    const std::optional<char> pixel = fonts::sheetPixel(bytes[column]);
    row += pixel.value_or(fonts::sheet::clear);
    if (pixel || column >= known) continue;
    note += (note.empty() ? " " : ", ") + std::string("column ") + std::to_string(column + 1) +
            " (0x" + toolkit::hexByte(static_cast<unsigned char>(bytes[column])) + ")";
  }
  if (!note.empty()) row += std::string(" ") + fonts::sheet::comment + " read as clear:" + note;
  return row + "\n";
}

}  // namespace

std::string writeSheet(const PixelFont& font) {
  std::string text = std::string(fonts::sheet::firstLine) + "\n";
  text += std::string(1, fonts::sheet::comment) + " '" + fonts::sheet::set + "' is a set pixel, '" +
          fonts::sheet::clear + "' a clear one; '" + fonts::sheet::comment + "' begins a comment\n";
  text += headerLine(font.header);
  text += std::string(fonts::sheet::width) + " " + std::to_string(font.width) + "\n";
  if (font.addedLetterLeftOut) {
    text += std::string(1, fonts::sheet::comment) +
            " the empty letter that korvane writes after the last one is left out\n";
  }
  for (std::size_t code = 0; code < font.letters.size(); ++code) {
    const std::string& letter = font.letters[code];
    text += '\n';
    text += letterLine(font, code);
    const bool last = code + 1 == font.letters.size();
    // Only the last letter can be cut short, and missingLetterBytes must not exceed its size, or
    // the subtraction wraps. With 128 bytes, 28 missing and a width of 8, known is 100: the note
    // says row 13, column 5.
    const std::size_t known = last ? letter.size() - font.missingLetterBytes : letter.size();
    if (known < letter.size()) {
      text += std::string(1, fonts::sheet::comment) + " the file ends before row " +
              std::to_string(known / font.width + 1) + ", column " +
              std::to_string(known % font.width + 1) +
              ": korvane reads the rest as zero bytes, clear\n";
    }
    for (std::size_t start = 0; start < letter.size(); start += font.width) {
      // In that example the row starting at 96 has 4 known bytes and the rows after it 0, where a
      // plain subtraction would wrap.
      const std::size_t rowKnown = known > start ? known - start : 0;
      text += rowLine(std::string_view(letter).substr(start, font.width), rowKnown);
    }
  }
  return text;
}

}  // namespace korvane::pfn
