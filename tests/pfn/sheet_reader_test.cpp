// The sheet reader: what a person may write, and where it says a sheet is wrong.
#include <gtest/gtest.h>

#include <string>

#include "conversion/font_layouts.h"
#include "pfn/pixel_font.h"
#include "support/reference.h"

namespace korvane::pfn {
namespace {

using layout::headerLength;

// A sheet's header line of the first `count` bytes of a header of the layout's length.
const std::string header = testing::headerOf("KORVANE\x08\x10");
// No line end is added, so a case can append further words and count columns from size(). A count
// past the header's length gives no extra bytes, since substr stops at the end, so the cases that
// need a header too long append one more byte as text.
std::string headerLine(std::size_t count) {
  return "header " + testing::hexBytes(header.substr(0, count));
}
const std::string top = "korvane-pfn sheet\n" + headerLine(headerLength) + "\n";
const std::string clearRow = "........\n";
// The row brings its own line end, so a row of another width, or one with blanks after it, can be
// repeated as well.
std::string rows(int count, const std::string& row = clearRow) {
  std::string text;
  for (int i = 0; i < count; ++i) text += row;
  return text;
}

TEST(SheetReader, TakesCommentsBlanksLineEndsAndLettersInAnyOrder) {
  // The header's first byte and its last in lower case and in one digit.
  const std::string middle = testing::headerOf("ORVANE\x10").substr(0, headerLength - 2);
  // At width 16 a letter is 8 rows, hence 7 and 1 for each. The width stands before the header and
  // letter 2 before letter 0, while letter 1 is not given at all. The header line adds up to the
  // full length: one byte, the middle of headerLength - 2, and one more.
  const std::string sheet =
      "korvane-pfn sheet ; what follows\r\n"
      "; a comment line\n"
      "width   16\t\n"
      "\n"
      "header 4b " +
      testing::hexBytes(middle) + " 8 ; lower case, one digit\n" + "letter 2\n" +
      rows(7, "................ \r\n") + "#..............# ; end\n" +
      "   ; a comment line with blanks before it\n"
      "letter 0x00\n" +
      rows(1, "0123456789%.#...\n") + rows(7, "................\n");
  const PixelFont font = pixelFontOf(korvane::fonts::readSheet(sheet));
  // 4b is 'K', and the single digit 8 is read as the byte 08.
  EXPECT_EQ(font.header, "K" + middle + "\x08");
  EXPECT_EQ(font.width, 16u);
  // Two letters are written, but the highest code, 2, sets the number. An assertion that ends the
  // test, because the indexing below needs all three.
  ASSERT_EQ(font.letters.size(), 3u);
  // In a row '.' becomes 0 and '#' becomes 1, while digits and '%' are kept as they are: "%.#..."
  // ends up as "%01000". The 7 clear rows after it give 7 x 16 = 112 zeros.
  EXPECT_EQ(font.letters[0], "0123456789%01000" + std::string(112, '0'));
  EXPECT_EQ(font.letters[1], std::string(128, '0'));  // left out: all clear
  // Only the last row has set pixels, at its two ends: 112 zeros for the rows before it, then 1,
  // 14 zeros and 1.
  EXPECT_EQ(font.letters[2], std::string(112, '0') + "1" + std::string(14, '0') + "1");
}

TEST(SheetReader, TheWidthIsEightUnlessTheSheetSaysOtherwise) {
  // The top lines hold no width line, so the 16 rows of 8 pixels are accepted only if the width is
  // 8 by default.
  const PixelFont font =
      pixelFontOf(korvane::fonts::readSheet(top + "letter 0\n" + rows(15) + "#......#\n"));
  EXPECT_EQ(font.width, 8u);
  EXPECT_EQ(font.letters.at(0), std::string(120, '0') + "10000001");
  // A letter is 128 pixels at each width, so at width 32 it is complete after 4 rows.
  EXPECT_EQ(pixelFontOf(korvane::fonts::readSheet(top + "width 32\nletter 0\n" +
                                                  rows(4, std::string(32, '#') + "\n")))
                .letters.at(0),
            std::string(128, '1'));
}

TEST(SheetReader, NamesTheLineAndColumnOfEachFault) {
  // Taken from the layout, so that the expected messages follow the header's length if it changes.
  const std::string headerBytes = std::to_string(headerLength);
  const struct {
    std::string sheet;
    std::size_t line;
    // Counted from 1, in bytes. Something missing is placed just past the line's end: "width"
    // alone gives 6, and a row of 7 pixels gives 8. Something extra is placed where it starts: a
    // row of 9 pixels gives 9, and the second word of "width 8 16" gives 9.
    std::size_t column;
    // The whole text without the position, which the error carries in fields of its own.
    std::string message;
  } cases[] = {
      {"", 1, 1, "not a sheet: its first line is not 'korvane-pfn sheet'"},
      {"\x01\x02\x03\x04", 1, 1, "not a sheet: its first line is not 'korvane-pfn sheet'"},
      {"korvane-pfn sheets\n", 1, 1, "not a sheet: its first line is not 'korvane-pfn sheet'"},
      // A header too short is found at the line's end; one too long at its first extra byte.
      {"korvane-pfn sheet\n" + headerLine(headerLength - 1) + "\n", 2,
       headerLine(headerLength - 1).size() + 1,
       "the header is " + headerBytes + " bytes, not " + std::to_string(headerLength - 1)},
      {"korvane-pfn sheet\n" + headerLine(headerLength) + " 11\n", 2,
       headerLine(headerLength).size() + 2,
       "the header is " + headerBytes + " bytes, not " + std::to_string(headerLength + 1)},
      {"korvane-pfn sheet\nheader\n", 2, 7, "the header is " + headerBytes + " bytes, not 0"},
      {"korvane-pfn sheet\n" + headerLine(headerLength - 1) + " 1G\n", 2,
       headerLine(headerLength - 1).size() + 2, "'1G' is not a byte in hexadecimal (00 to FF)"},
      {"korvane-pfn sheet\n" + headerLine(headerLength - 1) + " 100\n", 2,
       headerLine(headerLength - 1).size() + 2, "'100' is not a byte in hexadecimal (00 to FF)"},
      {top + headerLine(headerLength) + "\n", 3, 1, "a second header: the first is on line 2"},
      {top + "width 12\n", 3, 7, "the width is 8, 16 or 32 pixels, not '12'"},
      {top + "width\n", 3, 6, "a width line holds one width: 8, 16 or 32"},
      {top + "width 8 16\n", 3, 9, "a width line holds one width: 8, 16 or 32"},
      {top + "width 8\nwidth 8\n", 4, 1, "a second width: the first is on line 3"},
      {"korvane-pfn sheet\nletter 0\n", 2, 1, "the header comes before the first letter"},
      {top + "letter 0\n" + rows(16) + "width 16\n", 20, 1,
       "the width comes before the first letter"},
      {top + "letter 0\n" + rows(16) + headerLine(headerLength) + "\n", 20, 1,
       "the header comes before the first letter"},
      {top + "letter 256\n", 3, 8, "'256' is not a letter code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter 0x100\n", 3, 8, "'0x100' is not a letter code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter A\n", 3, 8, "'A' is not a letter code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter -1\n", 3, 8, "'-1' is not a letter code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter\n", 3, 7, "a letter line holds one code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter 1 2\n", 3, 10, "a letter line holds one code: 0 to 255, or 0x00 to 0xFF"},
      {top + "letter 0x41\n" + rows(16) + "letter 65\n", 20, 8,
       "letter 0x41 is given twice: first on line 3"},
      {top + "letter 0\n" + rows(3) + "........." + "\n", 7, 9, "a row of 9 pixels, not 8"},
      {top + "letter 0\n" + rows(3) + "......." + "\n", 7, 8, "a row of 7 pixels, not 8"},
      {top + "letter 0\n" + "...+....\n", 4, 4,
       "'+' means nothing in a row: '#' is a set pixel, '.' a clear one"},
      {top + "letter 0\n" + "... ....\n", 4, 4,
       "' ' means nothing in a row: '#' is a set pixel, '.' a clear one"},
      {top + "letter 0\n" + " ........\n", 4, 1,
       "' ' means nothing in a row: '#' is a set pixel, '.' a clear one"},
      {top + "letter 0\n" + "..\x80.....\n", 4, 3,
       "'\\x80' means nothing in a row: '#' is a set pixel, '.' a clear one"},
      {top + "letter 0\n" + rows(17), 20, 1, "more rows than a letter of width 8 has (16)"},
      {top + "letter 0x0a\n" + rows(15) + "letter 1\n" + rows(16), 3, 1,
       "letter 0x0A has 15 rows, not 16"},
      {top + "letter 0x0a\n" + rows(1), 3, 1, "letter 0x0A has 1 row, not 16"},
      {top + "........\n", 3, 1, "a row outside a letter: a letter line comes first"},
      {top + "lettre 0\n", 3, 1,
       "'lettre' means nothing here: a line is a header, width or letter line, or a row of a "
       "letter"},
      {top + "; no letters\n", 3, 1, "no letter in the sheet"},
      // A word of a megabyte is quoted by its first 32 bytes; the column says where it is.
      {top + "  " + std::string(std::size_t{1} << 20, 'x') + "\n", 3, 3,
       "'" + std::string(32, 'x') +
           "'... means nothing here: a line is a header, width or letter line, or a row of a "
           "letter"},
      {"korvane-pfn sheet\nheader " + std::string(std::size_t{1} << 20, '7') + "\n", 2, 8,
       "'" + std::string(32, '7') + "'... is not a byte in hexadecimal (00 to FF)"},
  };
  for (const auto& c : cases) {
    // The cases have no names, so a failure is told apart by its sheet.
    SCOPED_TRACE(c.sheet);
    try {
      pixelFontOf(korvane::fonts::readSheet(c.sheet));
      // Records the failure without leaving the loop, so the cases after it still run.
      ADD_FAILURE() << "accepted";
    } catch (const korvane::fonts::SheetError& error) {
      // Message, line and column are checked separately, so one wrong value does not hide the
      // others.
      EXPECT_EQ(error.message, c.message);
      EXPECT_EQ(error.line, c.line);
      EXPECT_EQ(error.column, c.column);
    }
  }
}

}  // namespace
}  // namespace korvane::pfn
