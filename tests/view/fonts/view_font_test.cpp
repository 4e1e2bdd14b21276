/*
 * Checks the viewer's model of a font and how it is drawn. ViewFont::load turns the bytes of a
 * file into a header and letters, and keeps count of what was missing, left over or stray. For a
 * PFN the outcome is held against korvane's own reader and packer, so the two must change
 * together. cpfKorvaneWrites then derives from a loaded PFN the CPF that korvane would make of it.
 * The last tests cover letters to a row, output width, shading and the text of one cell.
 */
#include "view/fonts/view_font.h"

#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "conversion/letter_packer.h"
#include "conversion/source_font_reader.h"
#include "view/drawing/sheet_layout.h"
#include "view/drawing/terminal_width.h"
#include "view/drawing/text_drawing.h"
#include "view/view_runner.h"

namespace korvane::view {
namespace {

using layout::headerLength;
using testing::cpfFont;
using testing::pfnFont;
using testing::pfnLetter;
using testing::testHeader;

// The stroke runs from the top right to the left edge at row 7 and back, above a full last row. It
// is not symmetric, so mirrored or shifted rows do not compare equal.
constexpr LetterBitmap slash{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80,
                             0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0xFF};

ViewFont loaded(const FontFile& file, FontKind kind) { return ViewFont::load(file, kind); }

// The three bytes after the second letter are too few for a letter of 16: they are counted as left
// over, not padded into a letter as a PFN's are.
TEST(ViewFont, ACpfLetterIsItsBytesAndOnlyWholeLettersAreTaken) {
  const FontFile file = FontFile::inMemory("f", cpfFont({slash, {}}) + "abc");
  const ViewFont cpf = loaded(file, FontKind::cpf);
  EXPECT_EQ(cpf.header, testHeader);
  ASSERT_EQ(cpf.letterCount, 2u);
  EXPECT_EQ(cpf.letter(0).rows, slash);
  EXPECT_TRUE(cpf.letter(1).empty());
  EXPECT_EQ(cpf.leftOverBytes, 3u);
  // A range that runs past the last letter is cut to the letters there are.
  EXPECT_EQ(cpf.letters(1, 5).size(), 1u);
}

// The PFN files that the viewer once read otherwise than korvane: each is read as korvane's
// own reader reads the same bytes.
TEST(ViewFont, APfnIsReadByKorvanesOwnRule) {
  // 128 + 50 characters: the second letter is begun, so it counts, and 128 - 50 = 78 characters
  // are missing from it.
  std::string twoLetters = pfnFont({slash});
  twoLetters += pfnLetter(slash).substr(0, 50);
  std::vector<LetterBitmap> many(257, slash);
  many[256] = {};
  // Line ends take up places like any other byte. CR LF between two letters makes 128 + 2 + 128 =
  // 258 characters, so a third letter begins with 2 of them and lacks 126. At most 256 letters are
  // read: 300 letters and one character make 301 begun, of which 45 are left out.
  const struct {
    std::string what;
    std::string content;
    std::size_t letters;
    std::size_t padding;
    std::size_t leftOut;
    std::size_t strays;
  } cases[] = {
      {"a line end after the last letter", pfnFont({slash}) + "\n", 2, 127, 0, 1},
      {"CR LF between letters", testHeader + pfnLetter(slash) + "\r\n" + pfnLetter(slash), 3, 126,
       0, 2},
      {"a letter and 50 bytes", twoLetters, 2, 78, 0, 0},
      {"the header alone", testHeader, 1, 128, 0, 0},
      {"5 bytes", "KORVA", 1, 128, 0, 0},
      {"257 letters", pfnFont(many), 256, 0, 1, 0},
      {"300 letters and a bit", pfnFont(std::vector<LetterBitmap>(300, slash)) + "1", 256, 0, 45,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const FontFile file = FontFile::inMemory("f.pfn", c.content);
    const ViewFont font = loaded(file, FontKind::pfn);
    const SourceFont korvane = sourceFontOf(c.content);
    ASSERT_EQ(font.letterCount, static_cast<std::size_t>(korvane.letterCount));
    EXPECT_EQ(font.letterCount, c.letters);
    EXPECT_EQ(font.header, korvane.header);
    for (std::size_t i = 0; i < font.letterCount; ++i) {
      // Korvane keeps a letter as its 128 characters, the viewer also as 16 row bytes, so
      // korvane's are packed before the rows are compared.
      const PackedLetter packed = packLetter(korvane.letters[i], Location{});
      const LetterBitmap rows = font.letter(i).rows;
      EXPECT_EQ(std::string(rows.begin(), rows.end()), std::string(packed.begin(), packed.end()))
          << i;
      EXPECT_EQ(font.letterText(i), korvane.letters[i]);
    }
    EXPECT_EQ(font.missingLetterBytes, c.padding);
    EXPECT_EQ(font.unreadLetters, c.leftOut);
    EXPECT_EQ(font.strays.size(), c.strays);
    EXPECT_EQ(font.leftOverBytes, 0u);
  }
  const ViewFont shortHeader = loaded(FontFile::inMemory("f", "KORVA"), FontKind::pfn);
  // The missing end of a short header is filled with zero bytes and counted, so the header has its
  // full length either way.
  EXPECT_EQ(shortHeader.header, "KORVA" + std::string(headerLength - 5, '\0'));
  EXPECT_EQ(shortHeader.missingHeaderBytes, headerLength - 5);
}

TEST(ViewFont, StrayBytesAreFoundAtTheirPlaceAndWeighNothing) {
  // All zeros to start with, so that a bit set in a row can only come from the characters changed
  // below. Character n lies in row n / 8, column n % 8: 8 is row 1, column 0, and 127 is row 15,
  // column 7.
  std::string odd = pfnLetter({});
  odd[0] = ' ';
  odd[7] = '2';  // a weighing digit, no stray: it carries into the pixel on its left
  odd[8] = 'x';
  odd[127] = '\0';
  const FontFile file = FontFile::inMemory("f", testHeader + odd);
  const ViewFont font = loaded(file, FontKind::pfn);
  // The "2" stands in the last column, where a pixel is worth 1, so the row is worth 2 and the
  // pixel in column 6 is set instead.
  EXPECT_EQ(font.letter(0).rows[0], 0x02);
  EXPECT_EQ(font.letter(0).rows[1], 0x00);
  ASSERT_EQ(font.strays.size(), 3u);
  EXPECT_EQ(font.strays[0].place, (PixelPlace{0, 0}));
  EXPECT_EQ(font.strays[0].byte, ' ');
  EXPECT_EQ(font.strays[1].place, (PixelPlace{1, 0}));
  EXPECT_EQ(font.strays[2].place, (PixelPlace{15, 7}));
  EXPECT_EQ(font.strays[2].byte, 0);
}

TEST(ViewFont, APfnLetterKorvaneRefusesIsMarkedWithTheReasonAndTheCharacterThatStopsIt) {
  std::string percent = pfnLetter(slash);
  // Two of them, to show that the first is the one reported: 100 is row 12, column 4.
  percent[100] = '%';
  percent[110] = '%';
  // The second group reaches 2^32 at its second character: 2^31 + 2 x 2^30.
  std::string tooLarge = pfnLetter({});
  tooLarge[32] = '1';
  tooLarge[33] = '2';  // 2^31 + 2 x 2^30 = 2^32
  const FontFile file = FontFile::inMemory("f", testHeader + percent + tooLarge + pfnLetter(slash));
  const ViewFont font = loaded(file, FontKind::pfn);
  ASSERT_EQ(font.letterCount, 3u);
  EXPECT_EQ(font.letter(0).refusal,
            "korvane stops with \"Type mismatch\": a \"%\" among its pixel characters");
  EXPECT_EQ(font.letter(0).stop, (PixelPlace{12, 4}));
  EXPECT_EQ(font.letter(1).refusal,
            "korvane stops with \"Illegal function call\": a row group of 32 pixel characters "
            "worth 2^32 or more");
  // Character 33 of the letter, where the sum reaches the limit, is row 33 / 8 = 4, column 1.
  EXPECT_EQ(font.letter(1).stop, (PixelPlace{4, 1}));
  EXPECT_EQ(font.letter(2).refusal, "");
  EXPECT_EQ(font.firstRefused(), 0u);

  // What korvane writes stops before the refused letter.
  const ViewFont written = font.cpfKorvaneWrites();
  // Nothing after the refusal is written either, though the third letter is a good one. The header
  // is still there.
  EXPECT_EQ(written.letterCount, 0u);
  EXPECT_EQ(written.header, testHeader);
}

TEST(ViewFont, TheCpfKorvaneWritesEndsWithTheEmptyLetter) {
  const FontFile file = FontFile::inMemory("f", pfnFont({slash, slash}));
  const ViewFont written = loaded(file, FontKind::pfn).cpfKorvaneWrites();
  // The two letters of the source, then the empty one that is added.
  ASSERT_EQ(written.letterCount, 3u);
  EXPECT_EQ(written.letter(1).rows, slash);
  EXPECT_TRUE(written.letter(2).empty());
  // An empty source writes no header: a new file's header is zero bytes.
  const FontFile empty = FontFile::inMemory("e", "");
  const ViewFont fromEmpty = loaded(empty, FontKind::pfn).cpfKorvaneWrites();
  EXPECT_EQ(fromEmpty.header, std::string(headerLength, '\0'));
  EXPECT_EQ(fromEmpty.letterCount, 1u);
}

TEST(SheetLayout, AsManyOfSixteenEightFourTwoLettersToARowAsFitElseOne) {
  // Each width where the count changes is tried with the one just below it. A letter takes 8
  // columns with one between neighbours, so n letters need 9n - 1: 17 for 2, 35 for 4, 71 for 8
  // and 143 for 16.
  const struct {
    std::size_t width;
    std::size_t perRow;
  } cases[] = {{1, 1},  {16, 1}, {17, 2}, {34, 2},  {35, 4},   {50, 4},
               {70, 4}, {71, 8}, {80, 8}, {142, 8}, {143, 16}, {500, 16}};
  for (const auto& c : cases) EXPECT_EQ(lettersPerRow(c.width), c.perRow) << c.width;
  EXPECT_EQ(letterLabel(0), "00");
  // Labels are hexadecimal, with at least two digits.
  EXPECT_EQ(letterLabel(0xAB), "AB");
  EXPECT_EQ(letterLabel(256), "100");
}

TEST(OutputWidth, TheOptionThenColumnsThenTheTerminalThenEighty) {
  // Standard input of a test is no terminal.
  EXPECT_EQ(outputWidth(100, "50", {0}), 100u);
  EXPECT_EQ(outputWidth(std::nullopt, "50", {0}), 50u);
  // An empty, non-numeric, zero or absent COLUMNS is passed over, not an error, and with no
  // terminal to ask the width falls to 80.
  EXPECT_EQ(outputWidth(std::nullopt, "", {0}), 80u);
  EXPECT_EQ(outputWidth(std::nullopt, "wide", {0}), 80u);
  EXPECT_EQ(outputWidth(std::nullopt, "0", {0}), 80u);
  EXPECT_EQ(outputWidth(std::nullopt, nullptr, {0}), 80u);
  EXPECT_FALSE(escapesAllowed(0, "xterm", nullptr));  // no terminal
  // --color=always shades even --ascii and past NO_COLOR, as asked; never, nothing; auto, as
  // escapes are allowed, and never --ascii.
  EXPECT_TRUE(shadedDrawing(ColorWhen::always, true, 0, nullptr, "1"));
  EXPECT_FALSE(shadedDrawing(ColorWhen::never, false, 0, "xterm", nullptr));
  // The terminal type would allow escapes and NO_COLOR is not set: it is the descriptor, no
  // terminal, that decides here.
  EXPECT_FALSE(shadedDrawing(ColorWhen::automatic, false, 0, "xterm", nullptr));
}

// A shaded cell is its grey background, its 8 columns, and the terminal's own background again,
// so that nothing after it is shaded; a plain cell is its columns alone.
TEST(TextDrawing, AShadedCellEndsOnTheTerminalsOwnBackground) {
  ViewLetter letter;
  letter.rows[0] = 0x81;
  letter.rows[1] = 0x80;
  // A shaded line draws two pixel rows at once. The left pixel is set in both 0x81 and 0x80 and
  // gives a full block; the right one is set only in the upper row and gives an upper half block.
  EXPECT_EQ(cellLine(letter, 0, DrawStyle{.shaded = true}), "\x1b[100m\u2588      \u2580\x1b[49m");
  EXPECT_EQ(cellLine(letter, 0, DrawStyle{.ascii = true}), "#......#");
  EXPECT_EQ(cellLine(letter, 1, DrawStyle{.ascii = true}), "#.......");
}

}  // namespace
}  // namespace korvane::view
