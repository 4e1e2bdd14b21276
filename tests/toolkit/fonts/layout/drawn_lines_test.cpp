/*
 * Tests drawnLetter, which makes line graphics, blocks and shades by rule for a given letter size.
 * The first test pins exact pictures at 8 x 16. The other two check properties at several sizes
 * instead: that arms meet the letter's edges where the plain lines do, and that blocks and shades
 * cover the right number of pixels. The helpers turn a letter, a string of '0' and '1' stored row
 * after row, into a picture, a column or a row to compare.
 */
#include "toolkit/fonts/layout/drawn_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::fonts {
namespace {

constexpr Size tall{8, 16};

// A letter drawn row by row as '#' and '.', the rows joined by '/'.
std::string picture(const std::string& letter, std::size_t width) {
  std::string text;
  for (std::size_t at = 0; at < letter.size(); at += width) {
    if (at != 0) text += '/';
    for (std::size_t x = 0; x < width; ++x) text += letter[at + x] == '1' ? '#' : '.';
  }
  return text;
}

std::string column(const std::string& letter, Size size, std::size_t x) {
  std::string pixels;
  for (std::size_t y = 0; y < size.height; ++y) pixels += letter[y * size.width + x];
  return pixels;
}

std::string row(const std::string& letter, Size size, std::size_t y) {
  return letter.substr(y * size.width, size.width);
}

TEST(DrawnLines, EachLetterIsDrawnAsTheRuleGivesIt) {
  struct Case {
    char32_t character;
    std::string picture;
  };
  const std::string blank = "......../";
  const std::string stem = "...#..../";
  const std::string twinStem = "..#.#.../";
  auto rows = [](const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
  };
  // At 8 x 16 a light line is row 7 or column 3, a heavy one across is rows 6 and 7, and a double
  // one is rows 6 and 8 or columns 2 and 4, one to either side of the light line's place. So ╬ is
  // 6 twin rows, a bar open at column 3, a clear row, the bar again and 7 twin rows, 16 in all. ╭
  // differs from ┌ in leaving column 3 of row 7 clear.
  const std::vector<Case> cases = {
      {U'─', rows(blank, 7) + "########/" + rows(blank, 8)},
      {U'━', rows(blank, 6) + "########/########/" + rows(blank, 8)},
      {U'┼', rows(stem, 7) + "########/" + rows(stem, 8)},
      {U'┌', rows(blank, 7) + "...#####/" + rows(stem, 8)},
      {U'╭', rows(blank, 7) + "....####/" + rows(stem, 8)},
      {U'═', rows(blank, 6) + "########/......../########/" + rows(blank, 7)},
      {U'╔', rows(blank, 6) + "..######/..#...../..#.####/" + rows(twinStem, 7)},
      {U'╬', rows(twinStem, 6) + "###.####/......../###.####/" + rows(twinStem, 7)},
      {U'╤', rows(blank, 6) + "########/......../########/" + rows(stem, 7)},
      {U'╪', rows(stem, 6) + "########/...#..../########/" + rows(stem, 7)},
      {U'╫', rows(twinStem, 7) + "########/" + rows(twinStem, 8)},
      {U'┄', rows(blank, 7) + "#.##.##./" + rows(blank, 8)},
      {U'▌', rows("####..../", 16)},
      {U'▂', rows(blank, 12) + rows("########/", 4)},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> letter = drawnLetter(c.character, tall);
    ASSERT_TRUE(letter) << static_cast<unsigned>(c.character);
    // picture() puts the slash between rows and none after the last, so the slash that ends the
    // built text has to go.
    std::string expected = c.picture;
    if (expected.back() == '/') expected.pop_back();
    EXPECT_EQ(picture(*letter, tall.width), expected) << static_cast<unsigned>(c.character);
  }
  // nullopt tells a character without a rule from a letter that is blank. U+25A0 is the code point
  // straight after the block elements.
  EXPECT_EQ(drawnLetter(U'A', tall), std::nullopt);
  EXPECT_EQ(drawnLetter(0x25A0, tall), std::nullopt);
}

// Every arm meets its edge where the lone line of its weight does, and an edge without an arm
// is clear, so that any two letters side by side join; in the letters whose four rows or more
// around the crossing hold a double line clear of the edges.
TEST(DrawnLines, EveryArmReachesItsEdgeWhereTheLinesOfItsWeightDo) {
  for (const Size size : {Size{8, 16}, Size{16, 8}}) {
    // Index 0 is a clear edge, 1 the light line, 2 the heavy and 3 the double. The references are
    // taken from the drawn lines themselves, so this test checks that letters agree with each
    // other; the rows and columns themselves are pinned by the pictures above.
    const std::string across[] = {
        std::string(size.height, '0'), column(*drawnLetter(U'─', size), size, 0),
        column(*drawnLetter(U'━', size), size, 0), column(*drawnLetter(U'═', size), size, 0)};
    const std::string along[] = {
        std::string(size.width, '0'), row(*drawnLetter(U'│', size), size, 0),
        row(*drawnLetter(U'┃', size), size, 0), row(*drawnLetter(U'║', size), size, 0)};
    const std::u32string weights = U"─━═";
    // The range stops before the diagonals, U+2571 to U+2573, which have no arm that meets the
    // middle of an edge.
    for (char32_t c = 0x2500; c < 0x2571; ++c) {
      const std::string letter = *drawnLetter(c, size);
      const bool dashed = (c >= 0x2504 && c <= 0x250B) || (c >= 0x254C && c <= 0x254F);
      const auto weightAt = [&](const std::string* lines, const std::string& edge) {
        for (int weight = 0; weight < 4; ++weight) {
          if (lines[weight] == edge) return weight;
        }
        // No line has this edge, for instance because an arm ends a row off its place.
        return -1;
      };
      const int leftWeight = weightAt(across, column(letter, size, 0));
      const int topWeight = weightAt(along, row(letter, size, 0));
      EXPECT_NE(leftWeight, -1) << std::hex << static_cast<unsigned>(c) << " " << sizeText(size);
      EXPECT_NE(topWeight, -1) << std::hex << static_cast<unsigned>(c) << " " << sizeText(size);
      if (dashed) continue;  // a dash ends in its gap at the far edges
      EXPECT_NE(weightAt(across, column(letter, size, size.width - 1)), -1)
          << std::hex << static_cast<unsigned>(c) << " " << sizeText(size);
      EXPECT_NE(weightAt(along, row(letter, size, size.height - 1)), -1)
          << std::hex << static_cast<unsigned>(c) << " " << sizeText(size);
    }
  }
}

std::size_t setPixels(const std::string& letter) {
  return static_cast<std::size_t>(std::count(letter.begin(), letter.end(), '1'));
}

// Blocks that make up a whole cover it once; shades cover a quarter, a half and three
// quarters, the same in every row pair so that they tile.
TEST(DrawnLines, BlocksFillExactlyTheirPartAndShadesCoverEvenly) {
  // The three sizes have 128 pixels each, so the shades below must set 32, 64 and 96.
  for (const Size size : {Size{8, 16}, Size{16, 8}, Size{32, 4}}) {
    const std::size_t all = size.width * size.height;
    auto unionOf = [&](std::u32string characters) {
      std::string letter(all, '0');
      std::size_t total = 0;
      for (const char32_t c : characters) {
        const std::string part = *drawnLetter(c, size);
        // An overlap is counted twice in total but once in the union. A total equal to the whole
        // and a union equal to the full block therefore rule out overlaps and gaps together.
        total += setPixels(part);
        for (std::size_t i = 0; i < all; ++i) {
          if (part[i] == '1') letter[i] = '1';
        }
      }
      EXPECT_EQ(total, all) << sizeText(size);
      return letter;
    };
    const std::string full = *drawnLetter(U'█', size);
    EXPECT_EQ(setPixels(full), all);
    EXPECT_EQ(unionOf(U"▀▄"), full);
    EXPECT_EQ(unionOf(U"▌▐"), full);
    EXPECT_EQ(unionOf(U"▘▝▖▗"), full);
    EXPECT_EQ(unionOf(U"▛▗"), full);
    EXPECT_EQ(unionOf(U"▚▞"), full);
    EXPECT_EQ(unionOf(U"▙▝"), full);
    EXPECT_EQ(unionOf(U"▜▖"), full);
    EXPECT_EQ(unionOf(U"▟▘"), full);
    EXPECT_EQ(unionOf(U"▔▇"), full);
    EXPECT_EQ(unionOf(U"▉▕"), full);
    EXPECT_EQ(setPixels(*drawnLetter(U'░', size)), all / 4);
    EXPECT_EQ(setPixels(*drawnLetter(U'▒', size)), all / 2);
    EXPECT_EQ(setPixels(*drawnLetter(U'▓', size)), all * 3 / 4);
    const std::string light = *drawnLetter(U'░', size);
    // With 16 rows this compares rows 0 to 3 with rows 12 to 15; at 32 x 4 both sides are the
    // whole letter.
    EXPECT_EQ(light.substr(0, 4 * size.width), light.substr(all - 4 * size.width))
        << sizeText(size);
  }
}

}  // namespace
}  // namespace korvane::fonts
