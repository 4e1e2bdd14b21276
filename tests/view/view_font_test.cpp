/*
 * Tests the parts that turn a font file's bytes into letters and text, without running the
 * program. Content is first told apart as PFN or CPF, then loadViewFont splits it into a header,
 * whole letters of 16 row bytes and a count of leftover bytes. The last tests cover how many
 * letters fit a row, how letters are labelled and how unprintable bytes are shown.
 */
#include "view/view_font.h"

#include <gtest/gtest.h>

#include "view/printable_text.h"
#include "view/sheet_layout.h"
#include "view_runner.h"

namespace korvane::view {
namespace {

using testing::cpfFont;
using testing::pfnFont;
using testing::pfnLetter;
using testing::testHeader;

// A single pixel runs from the right edge to the left and back, above a full last row. Reversed
// bits or reversed rows would give another bitmap, so an error in order shows up.
constexpr LetterBitmap slash{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80,
                             0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0xFF};

TEST(FontKind, PixelCharactersAfterTheHeaderMakeAPfnFile) {
  const struct {
    std::string content;
    FontKind kind;
  } cases[] = {
      {testHeader, FontKind::pfn},  // nothing after the header
      {"\x01\x02\x03\x04\x05\x06\x07\x08\x09" + std::string(128, '1'), FontKind::pfn},
      {testHeader + "0123456789%", FontKind::pfn},
      {testHeader + std::string(127, '0') + ' ', FontKind::cpf},
      {testHeader + std::string(16, '\0'), FontKind::cpf},
      {cpfFont({slash}), FontKind::cpf},
      {pfnFont({slash}), FontKind::pfn},
  };
  for (const auto& c : cases) EXPECT_EQ(detectFontKind(c.content), c.kind) << c.content;
}

TEST(ViewFont, ACpfLetterIsItsBytesAndAPfnLetterIsWhatKorvanePacks) {
  const ViewFont cpf = loadViewFont(cpfFont({slash, {}}), FontKind::cpf);
  EXPECT_EQ(cpf.header, testHeader);
  ASSERT_EQ(cpf.letters.size(), 2u);
  EXPECT_EQ(cpf.letters[0].rows, slash);
  EXPECT_EQ(cpf.letters[1].rows, LetterBitmap{});
  EXPECT_EQ(cpf.leftOver, 0u);

  const ViewFont pfn = loadViewFont(pfnFont({slash}), FontKind::pfn);
  ASSERT_EQ(pfn.letters.size(), 1u);
  EXPECT_EQ(pfn.letters[0].rows, slash);
  EXPECT_EQ(pfn.letters[0].refusal, "");

  // Every byte that is no digit weighs 0, and a "2" carries into the pixel on its left, as the
  // packing of a group reads it.
  std::string odd = pfnLetter({});
  // Characters 0 to 7 are row 0. The 2 stands in the rightmost place, worth 1, so the row is 2 * 1
  // = 0x02. The x opens row 1 and adds nothing.
  odd[0] = ' ';
  odd[7] = '2';
  odd[8] = 'x';
  const ViewFont carried = loadViewFont(testHeader + odd, FontKind::pfn);
  EXPECT_EQ(carried.letters[0].rows[0], 0x02);
  EXPECT_EQ(carried.letters[0].rows[1], 0x00);
}

TEST(ViewFont, APfnLetterKorvaneRefusesIsMarkedWithTheReason) {
  std::string percent = pfnLetter(slash);
  percent[100] = '%';
  // Thirty-two nines are worth 9 * (2^32 - 1), far above the 32-bit limit.
  const std::string tooLarge = std::string(32, '9') + pfnLetter({}).substr(32);
  const ViewFont font =
      loadViewFont(testHeader + percent + tooLarge + pfnLetter(slash), FontKind::pfn);
  // Refused letters keep their places, so the good letter after them is still number 2.
  ASSERT_EQ(font.letters.size(), 3u);
  EXPECT_EQ(font.letters[0].refusal,
            "korvane stops with \"Type mismatch\": a \"%\" among its pixel characters");
  EXPECT_EQ(font.letters[0].rows, LetterBitmap{});
  EXPECT_EQ(font.letters[1].refusal,
            "korvane stops with \"Illegal function call\": a row group of 32 pixel characters "
            "worth 2^32 or more");
  EXPECT_EQ(font.letters[2].refusal, "");
  EXPECT_EQ(font.letters[2].rows, slash);
}

TEST(ViewFont, OnlyWholeLettersAreTakenAndTheBytesAfterThemCounted) {
  // A PFN letter takes 128 bytes and a CPF letter 16. Read as the other kind, one PFN letter is
  // therefore 8 CPF letters, and nine CPF letters, 144 bytes, are one PFN letter with 16 bytes
  // over.
  const struct {
    std::string content;
    FontKind kind;
    std::size_t letters;
    std::size_t leftOver;
  } cases[] = {
      {testHeader, FontKind::cpf, 0, 0},
      {testHeader + "abc", FontKind::cpf, 0, 3},
      {cpfFont({slash}) + std::string(15, '\0'), FontKind::cpf, 1, 15},
      {pfnFont({slash, slash}) + "0101", FontKind::pfn, 2, 4},
      // The same bytes as the other layout.
      {pfnFont({slash}), FontKind::cpf, 8, 0},
      {cpfFont(std::vector<LetterBitmap>(9, slash)), FontKind::pfn, 1, 16},
  };
  for (const auto& c : cases) {
    const ViewFont font = loadViewFont(c.content, c.kind);
    EXPECT_EQ(font.letters.size(), c.letters) << c.content.size();
    EXPECT_EQ(font.leftOver, c.leftOver) << c.content.size();
  }
}

TEST(SheetLayout, AsManyLettersToARowAsTheWidthHoldsUpToSixteen) {
  // Letters are 8 columns wide with one between them, so n letters need 9n - 1: width 80 holds 9,
  // width 79 only 8. No width gives 16, and width 0 still gives one.
  const struct {
    std::optional<std::size_t> columns;
    std::size_t perRow;
  } cases[] = {
      {std::nullopt, 16}, {1, 1},    {8, 1},    {16, 1}, {17, 2}, {79, 8}, {80, 9},
      {142, 15},          {143, 16}, {200, 16}, {0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lettersPerRow(c.columns), c.perRow) << c.columns.value_or(-1);
  }
  EXPECT_EQ(letterLabel(0), "00");
  EXPECT_EQ(letterLabel(0xAB), "AB");
  // Labels have at least two hexadecimal digits and grow when the number needs more.
  EXPECT_EQ(letterLabel(256), "100");
}

TEST(PrintableText, NoByteOfTheInputReachesTheTerminalAsAControl) {
  EXPECT_EQ(printableText("KORVANE\x08\x10", "."), "KORVANE..");
  // Replacement goes byte by byte, so the two bytes of a UTF-8 character become two dots.
  EXPECT_EQ(printableText("\x1b[2J\x7F\x9B\xC3\xA9", "."), ".[2J....");
  // Without a replacement, bytes become hexadecimal escapes. The backslash is escaped too, so one
  // in the input cannot be taken for the start of an escape.
  EXPECT_EQ(printableText("a\x1b\\b\xFF"), "a\\x1B\\x5Cb\\xFF");
  EXPECT_EQ(printableText("plain name.cpf"), "plain name.cpf");
}

}  // namespace
}  // namespace korvane::view
