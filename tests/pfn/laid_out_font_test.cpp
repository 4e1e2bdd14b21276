#include "pfn/laid_out_font.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::pfn {
namespace {

TEST(LaidOutFont, AConsoleFontsTableGivesEachLetterItsCharacterButABlankControlOrAMissingOne) {
  LaidOutFont made;
  made.letters.codePage = "TEST";
  fonts::LaidOutLetters& laid = made.letters.laid;
  const std::string blank(128, '0');
  std::string drawn = blank;
  drawn[3] = '1';
  // Byte 0 a blank NUL, 1 a drawn control, 2 a blank space, 3 a letter, 4 a character that no
  // font has, 5 none.
  laid.characters = {U'\0', U'\u0001', U' ', U'A', U'\u00E9', std::nullopt};
  made.font.letters = {blank, drawn, blank, drawn, blank, blank};
  laid.missing = {{4, U'\u00E9'}};
  const std::optional<fonts::PsfTable> table = unicodeTableOf(made);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->characters,
            (std::map<char32_t, std::size_t>{{U'\u0001', 1}, {U' ', 2}, {U'A', 3}}));
  // Letters in a font's own order have no characters to give.
  made.letters.codePage.clear();
  EXPECT_FALSE(unicodeTableOf(made));
}

}  // namespace
}  // namespace korvane::pfn
