/*
 * Renders a font as lines of text, either as a sheet of small cells or as single letters enlarged.
 * Both drawings start with the same title and end with the same kind of notes, and in between they
 * build one string per row of letters, or per large letter, and hand it to the sink before
 * starting the next. Pixels pass through a step that trims trailing blanks in an unshaded drawing,
 * while the notes go to the sink as they are. Cell height follows from the style in one place,
 * which the loops over a cell's lines rely on. The font is only read, and nothing is kept between
 * calls.
 */
#include "view/drawing/text_drawing.h"

#include <algorithm>
#include <cstdio>

#include "conversion/source_font.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/korvane_fonts/font_kind.h"
#include "toolkit/korvane_fonts/message_words.h"
#include "view/drawing/character_label.h"
#include "view/drawing/sheet_layout.h"

namespace korvane::view {

using toolkit::printableText;

namespace {

// The half-block characters, in UTF-8: the upper pixel, the lower pixel, both.
constexpr std::string_view upperHalf = "\xE2\x96\x80";
constexpr std::string_view lowerHalf = "\xE2\x96\x84";
constexpr std::string_view fullBlock = "\xE2\x96\x88";

// Both marks are eight characters wide, trailing blank included, because they stand in for a line
// of eight pixels: a shorter one would pull the cells to its right out of line.
constexpr std::string_view refusedMark = "refused ";  // across a refused letter's cell
constexpr std::string_view addedMark = "(added) ";    // across the empty letter ending a CPF

// The stray bytes listed under a sheet at the most; the rest are counted.
constexpr std::size_t mostStraysListed = 64;

// The empty letter that ends a CPF korvane wrote, after the letters it read.
bool endsWithAddedLetter(const ViewFont& font) {
  // The count is tested before the subtraction, which would wrap around for a font without
  // letters.
  return font.kind == FontKind::cpf && font.letterCount > 0 &&
         font.letter(font.letterCount - 1).empty();
}

// Writes each line of `text` without its trailing blanks, unless the line is shaded.
void emit(const TextSink& out, std::string_view text, const DrawStyle& style) {
  // In a shaded drawing the blanks carry the grey background, so they are part of the picture and
  // must stay.
  if (style.shaded) return out(text);
  std::string plain;
  plain.reserve(text.size());
  std::size_t lineStart = 0;
  for (char ch : text) {
    // Trimming stops at lineStart, so a blank line cannot eat the line break before it: "a  \n
    // \n" becomes "a\n\n". The 1 added to the size below counts the line break that is about to be
    // appended. Blanks after the last line break are kept.
    if (ch == '\n') {
      while (plain.size() > lineStart && plain.back() == ' ') plain.pop_back();
      lineStart = plain.size() + 1;
    }
    plain += ch;
  }
  out(plain);
}

// Appends one line of a letter's cell, eight columns wide whichever branch runs. `line` must be
// below linesPerCell(style), since the half blocks read pixel row 2 * line + 1.
void appendCell(std::string& out, const ViewLetter& letter, std::size_t line,
                const DrawStyle& style, bool added) {
  if (style.shaded) out += cellBackground;
  // A refused letter has no pixels to draw; the added one is drawn empty, marked on one line.
  const std::size_t middle = linesPerCell(style) / 2 - 1;
  if (added && line == middle) {
    out += addedMark;
  } else if (!letter.refusal.empty()) {
    out += line == middle ? refusedMark : std::string_view("        ");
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
  if (style.shaded) out += plainBackground;
}

// The characters of a row of letters, each under its code; a letter without one, a blank.
std::string characterRow(const ViewFont& font, std::size_t first, std::size_t count,
                         const DrawStyle& style) {
  std::string row;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<char32_t> character = font.characterOf(first + i);
    const std::string label = character ? characterLabel(*character, !style.ascii) : "";
    row += label;
    // Each character shown takes one column: count the bytes that begin one.
    const auto columns = static_cast<std::size_t>(
        std::count_if(label.begin(), label.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
    // The padding is counted in columns because a label may hold more bytes than it shows: "é" is
    // two bytes but one column. A letter without a character has an empty label and gets the full
    // width in blanks. The last label is not padded.
    if (i + 1 < count) row += std::string(cellColumns + cellGap - columns, ' ');
  }
  return row + "\n";
}

std::string refusalNote(std::size_t index, const ViewLetter& letter) {
  return letterTitle(index) + " is not packed: " + letter.refusal + " (row " +
         std::to_string(letter.stop.row) + ", column " + std::to_string(letter.stop.column) + ")\n";
}

}  // namespace

// The result points into `line` and is valid only as long as that text is. Only spaces are
// trimmed, so a line break at the end would keep the blanks before it; a line of nothing but
// spaces gives an empty view.
std::string_view withoutTrailingBlanks(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return end == line.npos ? std::string_view() : line.substr(0, end + 1);
}

std::size_t linesPerCell(const DrawStyle& style) {
  return style.ascii ? letterRows : letterRows / 2;
}

// Passes false for `added`, so the empty letter ending a CPF is drawn here without its mark.
std::string cellLine(const ViewLetter& letter, std::size_t line, const DrawStyle& style) {
  std::string out;
  appendCell(out, letter, line, style, false);
  return out;
}

std::string letterHeading(const ViewFont& font, std::size_t index, const DrawStyle& style) {
  const std::optional<char32_t> character = font.characterOf(index);
  std::string heading = letterTitle(index);
  if (character) {
    heading += ' ';
    heading += characterTitle(*character, !style.ascii);
  }
  return heading;
}

std::string fontTitle(const ViewFont& font) {
  std::string text = font.described();
  text += (font.source.empty() ? ", " : ": ") + counted(font.letterCount, "letter", "letters");
  // A font with a source was made from a file of another kind, so the title also gives that file's
  // own header on a line of its own.
  if (!font.source.empty()) {
    text += " of " + std::to_string(pfnLetterLength) +
            " pixel characters, as korvane-pfn makes them\nfont: " + font.sourceHeader + "\n";
  } else {
    text += font.kind == FontKind::pfn
                ? " of " + std::to_string(pfnLetterLength) + " pixel characters\n"
                : " of " + counted(cpfLetterLength, "byte", "bytes") + "\n";
  }
  text += "header:";
  if (!font.header.empty()) {
    text += ' ';
    text += toolkit::headerHex(font.header);  // appended, as g++ 12 would warn at -O3
  }
  if (font.header.empty()) text += " none, the file is empty";
  text += "  " + printableText(font.header, ".") + "\n";
  // The final line break is taken off first, as the trimming would stop at it, and is put back
  // afterwards. The trimming is needed here because drawText writes the title without going
  // through emit, and emit trims nothing when shaded.
  return std::string(withoutTrailingBlanks(text.substr(0, text.size() - 1))) + "\n";
}

// `perRow` must be at least 1, or `first` would never advance. The last row may hold fewer
// letters, so the inner loops go by letters.size().
void drawSheet(const ViewFont& font, std::size_t perRow, const DrawStyle& style,
               const TextSink& out) {
  emit(out, fontTitle(font), style);
  const std::size_t count = font.letterCount;
  const bool added = endsWithAddedLetter(font);
  for (std::size_t first = 0; first < count; first += perRow) {
    const std::vector<ViewLetter> letters = font.letters(first, perRow);
    std::string rows = "\n";
    for (std::size_t i = 0; i < letters.size(); ++i) {
      std::string label = letterLabel(first + i);
      if (i + 1 < letters.size()) label.resize(cellColumns + cellGap, ' ');
      rows += label;
    }
    rows += "\n";
    if (!font.characters.empty()) rows += characterRow(font, first, letters.size(), style);
    for (std::size_t line = 0; line < linesPerCell(style); ++line) {
      for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i != 0) rows += std::string(cellGap, ' ');
        // True for the font's last letter only: with 257 letters, 16 to a row, that is first 256
        // and i 0.
        appendCell(rows, letters[i], line, style, added && first + i + 1 == count);
      }
      rows += "\n";
    }
    emit(out, rows, style);
  }
  const std::string notes = fontNotes(font);
  if (!notes.empty()) out("\n" + notes);
}

void drawLargeLetters(const ViewFont& font, LetterRange range, const DrawStyle& style,
                      const TextSink& out) {
  std::vector<std::size_t> indexes;
  // Both ends of the range are drawn, so a range from 5 to 5 gives one letter.
  for (std::size_t index = range.first; index <= range.last; ++index) indexes.push_back(index);
  drawLargeLetters(font, indexes, style, out);
}

void drawLargeLetters(const ViewFont& font, const std::vector<std::size_t>& indexes,
                      const DrawStyle& style, const TextSink& out) {
  emit(out, fontTitle(font), style);
  // An ASCII pixel is already two characters wide, while a block is one column and is appended
  // twice below. Either way eight pixels take 16 columns, which the position of the caret depends
  // on.
  const std::string_view set = style.ascii ? "##" : fullBlock;
  const std::string_view clear = style.ascii ? ".." : " ";
  for (const std::size_t index : indexes) {
    const ViewLetter letter = font.letter(index);
    const bool raw = font.kind == FontKind::pfn;
    std::string text = "\n";
    text += letterHeading(font, index, style);
    text += '\n';
    for (std::size_t row = 0; row < letterRows; ++row) {
      text += toolkit::hexByte(letter.rows[row]) + "  ";
      if (style.shaded) text += cellBackground;
      for (std::size_t column = 0; column < letterColumns; ++column) {
        const std::string_view pixel = pixelSet(letter.rows, row, column) ? set : clear;
        text += pixel;
        if (!style.ascii) text += pixel;  // a block or a blank is one column, a pixel two
      }
      if (style.shaded) text += plainBackground;
      // The letter's text holds its rows one after another, eight characters each: row 2 is
      // characters 16 to 23.
      if (raw) {
        text += "  " + printableText(
                           font.letterText(index).substr(row * letterColumns, letterColumns), ".");
      }
      text += "\n";
      // The caret skips the hexadecimal byte and its two blanks (4), the pixels (16), two more
      // blanks and the columns before the stop: for column 3 that is 25 blanks.
      if (!letter.refusal.empty() && letter.stop.row == row) {
        // A caret under the character that stops korvane.
        text += std::string(4 + 2 * letterColumns + 2 + letter.stop.column, ' ') + "^\n";
      }
    }
    emit(out, text, style);
  }
  // An empty list has no lowest or highest index, and the iterators found for it could not be
  // dereferenced.
  if (indexes.empty()) return;
  // The list may be in any order, so its span is searched for: 5, 2, 9 gives the notes of letters
  // 2 to 9, including those not drawn.
  const auto [lowest, highest] = std::minmax_element(indexes.begin(), indexes.end());
  const std::string notes = fontNotes(font, LetterRange{*lowest, *highest});
  if (!notes.empty()) out("\n" + notes);
}

// Notes on the file as a whole, such as a cut header or letters left out, appear only without a
// range; those on single letters are filtered by `shown`. The result is empty when there is
// nothing to say, which the callers test before writing a separating line.
std::string fontNotes(const ViewFont& font, std::optional<LetterRange> range) {
  const auto shown = [&range](std::size_t index) { return !range || range->holds(index); };
  std::string out;
  if (font.missingHeaderBytes > 0 && !range) {
    out += "the file ends within the header: korvane reads " +
           counted(font.missingHeaderBytes, "zero byte", "zero bytes") + " for the rest of it\n";
  }
  if (font.kind == FontKind::pfn) {
    const std::vector<ViewLetter> letters = font.letters(0, font.letterCount);
    for (std::size_t index = 0; index < letters.size(); ++index) {
      if (!letters[index].refusal.empty() && shown(index))
        out += refusalNote(index, letters[index]);
    }
  }
  std::size_t listed = 0;
  std::size_t unlisted = 0;
  for (const StrayByte& stray : font.strays) {
    if (!shown(stray.letter)) continue;
    // The heading waits for the first stray byte that is shown, so strays outside the range leave
    // no heading without a list.
    if (listed == 0 && unlisted == 0)
      out += "bytes that are neither pixel characters nor digits, drawn as 0:\n";
    // With 70 stray bytes to show, 64 are listed and the closing line counts the other 6.
    if (listed == mostStraysListed) {
      ++unlisted;
      continue;
    }
    out +=
        "  " + letterTitle(stray.letter) + ", row " + std::to_string(stray.place.row) +
        ", column " + std::to_string(stray.place.column) + ": " + toolkit::hexByte(stray.byte) +
        (stray.byte > 0x20 && stray.byte < 0x7F ? std::string(" '") + char(stray.byte) + "'" : "") +
        "\n";
    ++listed;
  }
  if (unlisted > 0) out += "  and " + counted(unlisted, "byte more", "bytes more") + "\n";
  // Only the last letter can be cut short by the end of the file. When all its bytes are missing,
  // inFile is 0 and the note says that the letter is not in the file.
  if (font.missingLetterBytes > 0 && shown(font.letterCount - 1)) {
    const std::size_t inFile = pfnLetterLength - font.missingLetterBytes;
    out +=
        letterTitle(font.letterCount - 1) +
        (inFile == 0 ? ": not in the file; korvane reads it as " +
                           counted(pfnLetterLength, "zero byte", "zero bytes") + "\n"
                     : ": the file ends after " + std::to_string(inFile) + " of its " +
                           std::to_string(pfnLetterLength) + " characters, the rest read as 0\n");
  }
  if (!range) out += font.sourceNotes;
  if (font.unreadLetters > 0 && !range) {
    out += counted(font.unreadLetters, "letter", "letters") + " after the " +
           std::to_string(mostLetters) + "th left out: korvane reads no more than " +
           std::to_string(mostLetters) + "\n";
  }
  if (font.kind == FontKind::cpf && font.letterCount > 0 && shown(font.letterCount - 1)) {
    // `last` serves as the index and as the number of letters before it: of 5 letters, letter 4
    // follows the 4 that were read.
    const std::size_t last = font.letterCount - 1;
    out += endsWithAddedLetter(font)
               ? letterTitle(last) + " " + std::string(withoutTrailingBlanks(addedMark)) +
                     ": the empty letter korvane adds after the " + std::to_string(last) +
                     " it read\n"
               : letterTitle(last) + ", the last, is not the empty letter korvane writes last\n";
  }
  return out;
}

}  // namespace korvane::view
