/*
 * Checks how a character is named in text: by itself where the output can show it in one column,
 * else by its code point.
 */
#include "view/drawing/character_label.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::view {
namespace {

TEST(CharacterLabel, ACharacterThatShowsInOneColumnIsItselfAnyOtherItsCodePoint) {
  struct Case {
    char32_t character;
    bool unicode;
    std::string label;
  };
  // The flag says whether the output takes Unicode: without it even a plain accented letter falls
  // back to its code point.
  const Case cases[] = {
      {U'A', false, "A"},
      {U'\u00E9', true, "\u00E9"},
      {U'\u00E9', false, "U+00E9"},
      // Blanks and marks that text cannot show apart from none, and controls.
      {U' ', true, "U+0020"},
      {U'\u00AD', true, "U+00AD"},
      {U'\u200B', true, "U+200B"},
      {U'\u00A0', true, "U+00A0"},
      {U'\u0007', true, "U+0007"},
      {U'\u0085', true, "U+0085"},
      // Two columns wide.
      {U'\u4E00', true, "U+4E00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(characterLabel(c.character, c.unicode), c.label)
        << static_cast<unsigned>(c.character);
  }
  // The title adds the code point to the label, but does not say it twice.
  EXPECT_EQ(characterTitle(U'\u00E9', true), "\u00E9 U+00E9");
  EXPECT_EQ(characterTitle(U'\u00AD', true), "U+00AD");
}

}  // namespace
}  // namespace korvane::view
