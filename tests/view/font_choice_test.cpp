/*
 * Checks how the letters asked for, by range or by character, become an inclusive range of letters
 * the font holds, and how a request that names none of them fails.
 */
#include "view/font_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tool_failure_of.h"

namespace korvane::view {
namespace {

TEST(FontChoice, TheLettersAskedForAreThoseTheFileHoldsAndTheRestAreNamed) {
  // The font is filled in by hand, so the file's content stays empty and its name serves the
  // messages.
  const FontFile file = FontFile::inMemory("f.pfn", "");
  ViewFont font;
  font.kind = FontKind::pfn;
  font.letterCount = 8;
  ViewOptions options;
  EXPECT_EQ(chosenLetters(file, font, options), (LetterRange{0, 7}));
  options.letters = LetterRange{6, 9};
  EXPECT_EQ(chosenLetters(file, font, options), (LetterRange{6, 7}));
  EXPECT_EQ(lettersMissing(font, {8, 9}), "no letters 08 to 09 (8 to 9): korvane reads 8 letters");
  options.letters = LetterRange{8, 8};
  // The kind changes the wording: a CPF "holds" its letters, while of a PFN it is said how many
  // korvane reads.
  font.kind = FontKind::cpf;
  EXPECT_EQ(testing::toolFailureOf([&] { chosenLetters(file, font, options); }),
            "f.pfn: no letter 08 (8): the file holds 8 letters");
  // A character names a letter only through a code page.
  options.letters.reset();
  options.letterCharacter = U'A';
  EXPECT_EQ(testing::toolFailureOf([&] { chosenLetters(file, font, options); }),
            "f.pfn: --letter A U+0041 names a character, and no code page names the letters' "
            "characters: --code-page NAME names one");
  font.characters.assign(8, std::nullopt);
  font.characters[5] = U'A';
  EXPECT_EQ(chosenLetters(file, font, options), (LetterRange{5, 5}));
}

}  // namespace
}  // namespace korvane::view
