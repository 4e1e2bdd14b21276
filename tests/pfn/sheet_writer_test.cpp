// The sheet writer: the form a person edits, and the notes on what a row cannot show.
#include "pfn/sheet_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/font_layouts.h"
#include "pfn/font_reading.h"
#include "support/reference.h"

namespace korvane::pfn {
namespace {

// Builds fonts by hand or reads them from PFN and CPF bytes, passes them to writeSheet and
// compares the text that comes out. The first test pins a whole sheet exactly, while the others
// search for whole lines, so that unrelated parts of the sheet may change. The last two go through
// readPfn and readCpf, because the notes they check rest on what the reader recorded about the
// file.
TEST(SheetWriter, WritesTheHeaderTheWidthAndEveryLetterInRows) {
  PixelFont font;
  // The length is given because the bytes are counted, not ended by a null. In the sheet's comment
  // 01, 7F and FF each become a dot, while the header's own semicolons stay as they are.
  font.header = std::string("AB;\x01\x7f\xff ;Z", 9);
  font.width = 32;
  // Four rows of 32 make the 128 pixels: 32, then 31 + 1, then 9 + 23, then 32. The digits 2 to 9
  // and the percent sign must come out unchanged, as only 0 and 1 have signs of their own.
  font.letters = {std::string(32, '1') + std::string(31, '0') + "1" + "23456789%" +
                      std::string(23, '0') + std::string(32, '0'),
                  std::string(128, '0')};
  EXPECT_EQ(writeSheet(font),
            "korvane-pfn sheet\n"
            "; '#' is a set pixel, '.' a clear one; ';' begins a comment\n"
            "header 41 42 3B 01 7F FF 20 3B 5A ; AB;... ;Z\n"
            "width 32\n"
            "\n"
            "letter 0x00\n"
            "################################\n"
            "...............................#\n"
            "23456789%.......................\n"
            "................................\n"
            "\n"
            "letter 0x01\n"
            "................................\n"
            "................................\n"
            "................................\n"
            "................................\n");
}

TEST(SheetWriter, NamesEachCodesAsciiCharacterFromTheExclamationMarkToTheTilde) {
  PixelFont font;
  font.header = std::string(layout::headerLength, 'H');
  // 0x80 letters give the codes 0x00 to 0x7F, so both ends of the named range have a neighbour
  // outside it.
  font.letters.assign(0x80, std::string(128, '0'));
  const std::string sheet = writeSheet(font);
  // The line ends on both sides make each entry match a whole line: a name added after 0x20 or
  // 0x7F would break the match.
  for (const auto& [line, present] : {std::pair{"\nletter 0x20\n", true},
                                      {"\nletter 0x21 ; !\n", true},
                                      {"\nletter 0x41 ; A\n", true},
                                      {"\nletter 0x7E ; ~\n", true},
                                      {"\nletter 0x7F\n", true},
                                      {"\nletter 0x0A\n", true}}) {
    EXPECT_EQ(sheet.find(line) != std::string::npos, present) << line;
  }
}

TEST(SheetWriter, DrawsEveryOtherByteAsClearAndSaysWhereItWas) {
  // A PFN written with a line end after each row of 8: every row after the first is shifted,
  // and the line ends are no pixels.
  std::string letter;
  // Nine bytes a row against eight pixels: byte 8, the first line end, falls in row 1, column 1,
  // and byte 17 in row 2, column 2.
  for (int row = 0; row < 16; ++row) letter += "10000001\n";
  // The cut at 128 bytes fills the first letter exactly, so the three bytes after it begin letter
  // 0x01.
  const std::string pfn = testing::headerOf("KORVANE\x08\x10") + letter.substr(0, 128) + "1 x";
  const FontRead read = readPfn(pfn);
  const std::string sheet = writeSheet(read.font);
  EXPECT_NE(sheet.find("\nletter 0x00\n"
                       "#......#\n"
                       ".#......"
                       " ; read as clear: column 1 (0x0A)\n"
                       "#.#....."
                       " ; read as clear: column 2 (0x0A)\n"),
            std::string::npos)
      << sheet;
  // The second letter is three bytes of a file that ends: the missing bytes are said once.
  EXPECT_NE(sheet.find("\nletter 0x01\n"
                       "; the file ends before row 1, column 4: korvane reads the rest as zero "
                       "bytes, clear\n"
                       "#....... ; read as clear: column 2 (0x20), column 3 (0x78)\n"),
            std::string::npos)
      << sheet;
}

TEST(SheetWriter, SaysWhenTheEmptyLetterKorvaneAddsIsLeftOut) {
  // One full letter, then an empty one at the end, which the reader drops and records in the flag.
  const FontRead read = readCpf(std::string(layout::headerLength, 'H') + std::string(16, '\xff') +
                                std::string(16, '\0'));
  EXPECT_TRUE(read.font.addedLetterLeftOut);
  EXPECT_EQ(read.font.letters.size(), 1u);
  EXPECT_NE(writeSheet(read.font).find(
                "\nwidth 8\n; the empty letter that korvane writes after the last one is left "
                "out\n\nletter 0x00\n"),
            std::string::npos);
}

}  // namespace
}  // namespace korvane::pfn
