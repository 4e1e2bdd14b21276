/*
 * Parses the text of a font sheet into a header, a width and letters of pixel bytes, and stops at
 * the first error with its line and column. SheetReader goes line by line: a keyword line goes to
 * its own method, a row to the letter last opened. The header must come before the first letter,
 * and so must a width line, since rows are placed by the width. A letter's row count is checked
 * when the next letter line or the text's end closes it. readSheetFile turns a SheetError into a
 * ToolFailure that puts the file's name before the position.
 */
#include "toolkit/fonts/readers/sheet_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "conversion/font_layouts.h"
#include "conversion/source_font.h"
#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/fonts/readers/sheet_format.h"
#include "toolkit/korvane_fonts/message_words.h"

namespace korvane::fonts {

using toolkit::numberIn;
using toolkit::numberInBase;

using toolkit::quoted;

namespace {

struct Word {
  std::string_view text;
  std::size_t column;  // from 1
};

std::vector<Word> wordsOf(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != line.npos) {
    // A word that ends the line has no blank after it, so npos is brought down to the line's
    // length.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back({line.substr(at, end - at), at + 1});
    at = end;
  }
  return words;
}

// Serves one sheet: read moves the font out and the line marks are not reset, so readSheet makes a
// new reader for each text. Lines count from 1, which leaves 0 to mean "not yet seen".
class SheetReader {
 public:
  SheetFont read(std::string_view text) {
    std::size_t start = 0;
    // A line end after the last line begins no line of its own; an empty text is one empty line.
    for (line_ = 1; start < text.size() || line_ == 1; ++line_) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      readLine(text.substr(start, end - start));
      // One past the line end; after a last line without one this is beyond the text's size, which
      // ends the loop.
      start = end + 1;
    }
    --line_;
    closeLetter();
    if (font_.letters.empty()) failAt(line_, 1, "no letter in the sheet");
    return std::move(font_);
  }

 private:
  [[noreturn]] void failAt(std::size_t line, std::size_t column, std::string message) {
    throw SheetError{line, column, std::move(message)};
  }
  [[noreturn]] void failAt(std::size_t column, std::string message) {
    failAt(line_, column, std::move(message));
  }

  void readLine(std::string_view line) {
    line = line.substr(0, line.find(sheet::comment));
    // The comment is cut first, so that the blanks before it are trailing ones here. For a line of
    // blanks alone npos + 1 wraps to 0 and leaves it empty. The carriage return of a CRLF line
    // goes too.
    line = line.substr(0, line.find_last_not_of(sheet::blanks) + 1);
    if (line_ == 1) {
      if (line != sheet::firstLine) {
        failAt(1, "not a sheet: its first line is not " + quoted(sheet::firstLine));
      }
      return;
    }
    const std::vector<Word> words = wordsOf(line);
    // Blank and comment lines are passed over inside a letter as well, and do not count as rows.
    if (words.empty()) return;
    const Word& first = words.front();
    if (first.text == sheet::header) return readHeader(words);
    if (first.text == sheet::width) return readWidth(words);
    if (first.text == sheet::letter) return readLetter(words);
    // No pixel is written as a letter of the alphabet, so such a word is taken for a wrong
    // keyword, not a bad row. The cast keeps a negative char away from isalpha.
    if (std::isalpha(static_cast<unsigned char>(first.text[0])) != 0) {
      failAt(first.column, quoted(first.text) + " means nothing here: a line is a header, " +
                               "width or letter line, or a row of a letter");
    }
    // The row goes on as a whole line, not as words, so a blank before or between its pixels is
    // found and refused.
    readRow(line);
  }

  // The first letter line fills font_.letters, so its being empty tells that no letter has begun.
  // A width changed later would not match the rows already placed.
  void beforeTheLetters(const Word& word) {
    if (!font_.letters.empty()) {
      failAt(word.column, "the " + std::string(word.text) + " comes before the first letter");
    }
  }

  void readHeader(const std::vector<Word>& words) {
    beforeTheLetters(words[0]);
    if (headerLine_ != 0) {
      failAt(1, "a second header: the first is on line " + std::to_string(headerLine_));
    }
    std::string header;
    for (std::size_t i = 1; i < words.size(); ++i) {
      // At most two hexadecimal digits, so the value fits the one char it is stored in.
      const std::optional<std::size_t> byte =
          words[i].text.size() <= 2 ? numberInBase(words[i].text, 16) : std::nullopt;
      if (!byte) {
        failAt(words[i].column, quoted(words[i].text) + " is not a byte in hexadecimal (00 to FF)");
      }
      header += static_cast<char>(*byte);
    }
    if (header.size() != layout::headerLength) {
      // words[0] is the keyword, so the first byte too many is at headerLength + 1. A header too
      // short is reported just past its last word.
      const std::size_t column = header.size() > layout::headerLength
                                     ? words[layout::headerLength + 1].column
                                     : words.back().column + words.back().text.size();
      failAt(column, "the header is " + std::to_string(layout::headerLength) + " bytes, not " +
                         std::to_string(header.size()));
    }
    font_.header = std::move(header);
    headerLine_ = line_;
  }

  void readWidth(const std::vector<Word>& words) {
    beforeTheLetters(words[0]);
    if (widthLine_ != 0) {
      failAt(1, "a second width: the first is on line " + std::to_string(widthLine_));
    }
    if (words.size() != 2) {
      failAt(words.size() < 2 ? words[0].column + words[0].text.size() : words[2].column,
             "a width line holds one width: 8, 16 or 32");
    }
    const std::optional<std::size_t> width = numberInBase(words[1].text, 10);
    if (!width || !isLetterWidth(*width)) {
      failAt(words[1].column, "the width is 8, 16 or 32 pixels, not " + quoted(words[1].text));
    }
    font_.width = *width;
    widthLine_ = line_;
  }

  void readLetter(const std::vector<Word>& words) {
    // The letter before is closed first, so its missing rows are reported ahead of any mistake in
    // this line.
    closeLetter();
    if (headerLine_ == 0) failAt(1, "the header comes before the first letter");
    if (words.size() != 2) {
      failAt(words.size() < 2 ? words[0].column + words[0].text.size() : words[2].column,
             "a letter line holds one code: 0 to 255, or 0x00 to 0xFF");
    }
    const std::string_view text = words[1].text;
    const std::optional<std::size_t> code = numberIn(text);
    if (!code || *code >= static_cast<std::size_t>(mostLetters)) {
      failAt(words[1].column, quoted(text) + " is not a letter code: 0 to 255, or 0x00 to 0xFF");
    }
    if (letterLines_[*code] != 0) {
      failAt(words[1].column, "letter " + byteText(*code) + " is given twice: first on line " +
                                  std::to_string(letterLines_[*code]));
    }
    letterLines_[*code] = line_;
    // A letter left out, up to the highest code, is all clear.
    if (font_.letters.size() <= *code) {
      font_.letters.resize(*code + 1, std::string(layout::pfnLetterLength, '0'));
    }
    openLetter_ = code;
    rows_ = 0;
  }

  void readRow(std::string_view row) {
    if (!openLetter_) failAt(1, "a row outside a letter: a letter line comes first");
    // Refused before a pixel is stored, so that the index below stays within the rows of a letter
    // of this width.
    if (rows_ == letterOfWidth(font_.width).height) {
      failAt(1, "more rows than a letter of width " + std::to_string(font_.width) + " has (" +
                    std::to_string(letterOfWidth(font_.width).height) + ")");
    }
    std::string& letter = font_.letters[*openLetter_];
    for (std::size_t column = 0; column < row.size(); ++column) {
      const std::optional<char> pixel = pfnPixel(row[column]);
      if (!pixel) {
        failAt(column + 1, quoted(row.substr(column, 1)) + " means nothing in a row: '" +
                               sheet::set + "' is a set pixel, '" + sheet::clear + "' a clear one");
      }
      // With width 16, column 5 of row 2 goes to 2 * 16 + 5 = 37. Pixels past the width would
      // spill into the next row, so they are checked but not stored.
      if (column < font_.width) letter[rows_ * font_.width + column] = *pixel;
    }
    if (row.size() != font_.width) {
      // The column is that of the first pixel missing or too many: with width 16, a row of 14
      // gives 15 and a row of 20 gives 17.
      failAt(
          std::min(row.size(), font_.width) + 1,
          "a row of " + std::to_string(row.size()) + " pixels, not " + std::to_string(font_.width));
    }
    ++rows_;
  }

  // Does nothing where no letter is open, as at the first letter line. The error points at the
  // letter's own line, not at the later one where the shortage was noticed.
  void closeLetter() {
    if (!openLetter_) return;
    if (rows_ != letterOfWidth(font_.width).height) {
      failAt(letterLines_[*openLetter_], 1,
             "letter " + byteText(*openLetter_) + " has " + toolkit::counted(rows_, "row", "rows") +
                 ", not " + std::to_string(letterOfWidth(font_.width).height));
    }
    openLetter_.reset();
  }

  SheetFont font_;
  std::size_t line_ = 0;
  std::size_t headerLine_ = 0;
  std::size_t widthLine_ = 0;
  std::array<std::size_t, mostLetters> letterLines_{};  // 0 for a code not yet given
  std::optional<std::size_t> openLetter_;
  // The rows of the open letter read so far, and so also the index of the next one.
  std::size_t rows_ = 0;
};

}  // namespace

SheetFont readSheet(std::string_view text) { return SheetReader().read(text); }

SheetFont readSheetFile(std::string_view text, std::string_view name) {
  try {
    return readSheet(text);
  } catch (const SheetError& error) {
    toolkit::fail(toolkit::printableText(name) + ":" + std::to_string(error.line) + ":" +
                  std::to_string(error.column) + ": " + error.message);
  }
}

}  // namespace korvane::fonts
