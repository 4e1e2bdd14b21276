/*
 * Turns a loaded font into one string of text, either a sheet of its letters or one letter drawn
 * large. Both drawings start with the same title and take their pixels from the row bytes the font
 * already holds. The sheet is built line by line across the cells of a row, since text can only be
 * appended from left to right. A refused letter keeps its cell in the sheet, and its reason
 * follows at the end.
 */
#include "view/text_drawing.h"

#include <algorithm>
#include <cstdio>

#include "view/printable_text.h"
#include "view/sheet_layout.h"

namespace korvane::view {
namespace {

// Every escape sequence the viewer sends.
constexpr std::string_view cellBackground = "\x1b[100m";  // bright black behind a cell
constexpr std::string_view plainBackground = "\x1b[49m";  // the terminal's own again

// The half-block characters, in UTF-8: the upper pixel, the lower pixel, both.
constexpr std::string_view upperHalf = "\xE2\x96\x80";
constexpr std::string_view lowerHalf = "\xE2\x96\x84";
constexpr std::string_view fullBlock = "\xE2\x96\x88";

// Eight characters with the closing blank, as wide as a cell, so that the cells to its right stay
// in line.
constexpr std::string_view refusedMark = "refused ";  // across a refused letter's cell

std::size_t linesPerCell(const DrawStyle& style) {
  // A half-block character carries two pixel rows, so 16 rows take 8 lines of text, and 16 with
  // ascii.
  return style.ascii ? letterRows : letterRows / 2;
}

std::string hexByte(unsigned value) {
  // Room for two digits and the terminating zero; the mask below keeps a larger value from needing
  // more.
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
  return text;
}

std::string numberTitle(std::size_t index) {
  return "letter " + letterLabel(index) + " (" + std::to_string(index) + ")";
}

std::string title(const ViewFont& font) {
  const std::size_t count = font.letters.size();
  std::string text(kindName(font.kind));
  text += ", " + std::to_string(count) + (count == 1 ? " letter" : " letters");
  text += font.kind == FontKind::pfn ? " of 128 pixel characters\n" : " of 16 bytes\n";
  text += "header:";
  for (char byte : font.header) text += " " + hexByte(static_cast<unsigned char>(byte));
  text += "  " + printableText(font.header, ".") + "\n";
  return text;
}

// One line of text of a letter's cell, 8 columns wide.
void appendCellLine(std::string& out, const ViewLetter& letter, std::size_t line,
                    const DrawStyle& style) {
  if (style.shaded) out += cellBackground;
  if (!letter.refusal.empty()) {
    out += line == linesPerCell(style) / 2 - 1 ? refusedMark : std::string_view("        ");
  } else if (style.ascii) {
    for (std::size_t column = 0; column < letterColumns; ++column) {
      out += pixelSet(letter.rows, line, column) ? '#' : '.';
    }
  } else {
    for (std::size_t column = 0; column < letterColumns; ++column) {
      const bool upper = pixelSet(letter.rows, 2 * line, column);
      const bool lower = pixelSet(letter.rows, 2 * line + 1, column);
      out += upper && lower ? fullBlock : upper ? upperHalf : lower ? lowerHalf : " ";
    }
  }
  // Ended with every cell, so that the gap and the rest of the line keep the terminal's own
  // background.
  if (style.shaded) out += plainBackground;
}

}  // namespace

std::string drawSheet(const ViewFont& font, std::size_t perRow, const DrawStyle& style) {
  std::string out = title(font);
  const std::size_t count = font.letters.size();
  // perRow is the step of this loop and must be at least 1, as what lettersPerRow gives is.
  for (std::size_t first = 0; first < count; first += perRow) {
    const std::size_t last = std::min(count, first + perRow);
    out += "\n";
    for (std::size_t index = first; index < last; ++index) {
      std::string label = letterLabel(index);
      // Padded to 9 columns, a cell and its gap, so that the next label starts above its own cell;
      // the last label of a row gets no trailing blanks.
      if (index + 1 < last) label.resize(cellColumns + cellGap, ' ');
      out += label;
    }
    out += "\n";
    for (std::size_t line = 0; line < linesPerCell(style); ++line) {
      for (std::size_t index = first; index < last; ++index) {
        if (index != first) out += std::string(cellGap, ' ');
        appendCellLine(out, font.letters[index], line, style);
      }
      out += "\n";
    }
  }
  const std::string refusals = drawRefusals(font);
  return refusals.empty() ? out : out + "\n" + refusals;
}

std::string drawLargeLetter(const ViewFont& font, std::size_t index, const DrawStyle& style) {
  std::string out = title(font);
  // An index past the last letter makes at() throw std::out_of_range.
  const ViewLetter& letter = font.letters.at(index);
  out += "\n" + numberTitle(index) + "\n";
  if (!letter.refusal.empty()) return out + "not packed: " + letter.refusal + "\n";
  const std::string_view set = style.ascii ? "##" : fullBlock;
  const std::string_view clear = style.ascii ? ".." : " ";
  for (std::size_t row = 0; row < letterRows; ++row) {
    out += hexByte(letter.rows[row]) + "  ";
    if (style.shaded) out += cellBackground;
    for (std::size_t column = 0; column < letterColumns; ++column) {
      const std::string_view pixel = pixelSet(letter.rows, row, column) ? set : clear;
      out += pixel;
      if (!style.ascii) out += pixel;  // a block or a blank is one column, a pixel two
    }
    if (style.shaded) out += plainBackground;
    out += "\n";
  }
  return out;
}

std::string drawRefusals(const ViewFont& font, std::optional<std::size_t> letter) {
  std::string out;
  for (std::size_t index = 0; index < font.letters.size(); ++index) {
    const std::string& refusal = font.letters[index].refusal;
    // Without a letter given, every refusal is listed; with one, only its own, and the result is
    // empty if it was not refused.
    if (refusal.empty() || (letter && index != *letter)) continue;
    out += numberTitle(index) + " is not packed: " + refusal + "\n";
  }
  return out;
}

}  // namespace korvane::view
