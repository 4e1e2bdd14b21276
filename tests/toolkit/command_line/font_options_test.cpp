/*
 * Holds the readers of the font tools' option words to the values they return and to the exact
 * text of their refusals. Each reader takes the word as typed; the size readers also take the
 * largest side they may accept, 256 here. A refusal is thrown, so those calls are wrapped in a
 * lambda for `toolFailureOf`, which gives back the message to compare.
 */
#include "toolkit/command_line/font_options.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tool_failure_of.h"

namespace korvane::toolkit {
namespace {

TEST(FontOptions, ASizeIsAWidthAndAHeightEachFromOneToTheMost) {
  struct Case {
    const char* value;
    std::size_t width, height;  // 0 x 0: refused
  };
  const Case cases[] = {
      {"8x16", 8, 16}, {"8X14", 8, 14},  {"1x1", 1, 1},   {"256x256", 256, 256}, {"257x16", 0, 0},
      {"8x257", 0, 0}, {"0x16", 0, 0},   {"8x0", 0, 0},   {"8", 0, 0},           {"x16", 0, 0},
      {"8x", 0, 0},    {"8x16x2", 0, 0}, {"+8x16", 0, 0}, {"0x10x16", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // A zero width alone marks a row as refused, so a row such as "8x0" must carry 0 x 0 and not 8
    // x 0.
    if (c.width == 0) {
      EXPECT_EQ(testing::toolFailureOf([&] { strikeSizeOption(c.value, 256); }),
                std::string("--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not '") +
                    c.value + "'");
      continue;
    }
    const CellOption cell = strikeSizeOption(c.value, 256);
    EXPECT_EQ(cell.width, c.width);
    EXPECT_EQ(cell.height, c.height);
  }
}

TEST(FontOptions, AFirstGlyphIsAWholeNumberInDecimalOrHexadecimal) {
  EXPECT_EQ(firstGlyphOption("0"), 0u);
  EXPECT_EQ(firstGlyphOption("300"), 300u);
  // The same prefix that a size refuses is read here: 0x1F is 1 * 16 + 15 = 31.
  EXPECT_EQ(firstGlyphOption("0x1F"), 31u);
  EXPECT_EQ(testing::toolFailureOf([] { firstGlyphOption("-1"); }),
            "--first takes a glyph number, in decimal or as 0x and hexadecimal, not '-1'");
}

TEST(FontOptions, APixelSizeAndACollectionsFontAreWholeNumbersInTheirRange) {
  EXPECT_EQ(pixelSizeOption("1", 256), 1u);
  EXPECT_EQ(pixelSizeOption("256", 256), 256u);
  // 0 and 257 lie one step outside the range, and "12px" shows that a number followed by other
  // text is not cut down to 12.
  for (const std::string value : {"0", "257", "12px", "-3", ""}) {
    EXPECT_EQ(testing::toolFailureOf([&] { pixelSizeOption(value, 256); }),
              "--pixels takes a size from 1 to 256 pixels, not '" + value + "'");
  }
  EXPECT_EQ(faceOption("0"), 0u);
  EXPECT_EQ(faceOption("3"), 3u);
  EXPECT_EQ(testing::toolFailureOf([] { faceOption("one"); }),
            "--face takes the number of a collection's font, from 0, not 'one'");
  EXPECT_EQ(lookAlikesOption("eq.txt"), "eq.txt");
  EXPECT_EQ(testing::toolFailureOf([] { lookAlikesOption(""); }),
            "--look-alikes takes the name of a file of look-alikes");
}

}  // namespace
}  // namespace korvane::toolkit
