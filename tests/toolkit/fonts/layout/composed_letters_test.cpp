/*
 * Tests the two halves of making an accented letter: compositionOf splits a character into a base
 * and the spacing accents that may stand for its mark, and composedLetter merges the two drawn
 * letters into one. The below flag links them, as it tells composedLetter to seat the accent under
 * the base instead of over it. Letters are strings of 128 characters '0' and '1', row after row.
 */
#include "toolkit/fonts/layout/composed_letters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane::fonts {
namespace {

TEST(ComposedLetters, UnicodeDecomposesALetterIntoItsBaseAndTheSpacingAccent) {
  struct Case {
    char32_t character;
    char32_t base;
    char32_t accent;  // the first spacing form
    bool below;
  };
  // A split goes one step down: ǖ gives ü and a macron, not u with two marks.
  const std::vector<Case> cases = {
      {U'ś', U's', U'´', false}, {U'ş', U's', U'¸', true},  {U'Ё', U'Е', U'¨', false},
      {U'è', U'e', U'`', false}, {U'ž', U'z', U'ˇ', false}, {U'ą', U'a', U'˛', true},
      {U'ș', U's', U',', true},  {U'ő', U'o', U'˝', false}, {U'ǖ', U'ü', U'¯', false},
      {U'ô', U'o', U'^', false}, {U'ñ', U'n', U'˜', false}, {U'ů', U'u', U'˚', false},
      {U'ż', U'z', U'˙', false}, {U'ă', U'a', U'˘', false},
  };
  for (const Case& c : cases) {
    const std::optional<Composition> composition = compositionOf(c.character);
    ASSERT_TRUE(composition) << std::hex << static_cast<unsigned>(c.character);
    EXPECT_EQ(composition->base, c.base) << std::hex << static_cast<unsigned>(c.character);
    ASSERT_FALSE(composition->accents.empty());
    EXPECT_EQ(composition->accents.front(), c.accent)
        << std::hex << static_cast<unsigned>(c.character);
    EXPECT_EQ(composition->below, c.below) << std::hex << static_cast<unsigned>(c.character);
  }
  // The tilde's spacing forms: Unicode's small tilde, then the ASCII one.
  EXPECT_EQ(compositionOf(U'ñ')->accents, (std::vector<char32_t>{U'˜', U'~'}));
  // In Unicode ﬁ and ² decompose by compatibility alone, which does not make them a base with an
  // accent.
  for (const char32_t none : {U'A', U'ı', U'Ω', U'ﬁ', U'²'}) {
    EXPECT_EQ(compositionOf(none), std::nullopt) << std::hex << static_cast<unsigned>(none);
  }
}

// A letter of 8 x 16 from rows drawn as '#' and '.', the rest clear.
std::string letterOf(const std::vector<std::pair<int, std::string>>& rows) {
  // Pixel x of row y is at y * 8 + x, so a '#' at column 2 of row 8 sets index 66. Callers must
  // keep rows within 0 to 15 and at most 8 characters wide.
  std::string letter(8 * 16, '0');
  for (const auto& [y, row] : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (row[x] == '#') letter[static_cast<std::size_t>(y) * 8 + x] = '1';
    }
  }
  return letter;
}

TEST(ComposedLetters, TheAccentStandsARowClearAboveTheLetterOrAsHighAsTheLetterLetsItOrBelow) {
  const std::string small = letterOf({{8, "..##...."}, {9, ".#..#..."}, {10, "..##...."}});
  const std::string capital = letterOf({{1, ".####..."}, {2, ".#......"}, {3, ".####..."}});
  const std::string acute = letterOf({{2, "...#...."}, {3, "..#....."}});
  const std::string cedilla = letterOf({{11, "...#...."}, {12, "..#....."}});
  struct Case {
    std::string name;
    std::string base;
    std::string accent;
    bool below;
    std::string expected;
  };
  // The acute is drawn on rows 2 and 3. The small letter's top is row 8, so the accent goes down
  // to rows 5 and 6 and row 7 stays clear. The capital's top is row 1, which leaves no such room:
  // the accent stops at row 0 and its second row merges into the capital's top row, where column 2
  // is set already.
  const std::vector<Case> cases = {
      {"lowered to a row clear of the small letter", small, acute, false,
       letterOf(
           {{5, "...#...."}, {6, "..#....."}, {8, "..##...."}, {9, ".#..#..."}, {10, "..##...."}})},
      {"raised to the top over the capital", capital, acute, false,
       letterOf({{0, "...#...."}, {1, ".####..."}, {2, ".#......"}, {3, ".####..."}})},
      {"under the letter, touching it", small, cedilla, true,
       letterOf({{8, "..##...."},
                 {9, ".#..#..."},
                 {10, "..##...."},
                 {11, "...#...."},
                 {12, "..#....."}})},
      {"a capital's cedilla moved up to it", capital, cedilla, true,
       letterOf(
           {{1, ".####..."}, {2, ".#......"}, {3, ".####..."}, {4, "...#...."}, {5, "..#....."}})},
      {"a blank accent leaves the letter", small, std::string(128, '0'), false, small},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(composedLetter(c.base, c.accent, {8, 16}, c.below), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace korvane::fonts
