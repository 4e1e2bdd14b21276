/*
 * Wraps the shared layout of bitmap fonts for this program. laidOutFont runs it once and splits
 * the result into the PixelFont to write and the record of characters, gaps and notes; the other
 * functions only read that pair.
 */
#include "pfn/laid_out_font.h"

#include "pfn/letters_out.h"
#include "toolkit/fonts/face/character_text.h"

namespace korvane::pfn {

LaidOutFont laidOutFont(const fonts::FontSources& inputs, const LetterOptions& options) {
  LaidOutFont made;
  made.letters = fonts::lettersOfFaces(inputs, options);
  made.font.header = made.letters.header;
  made.font.width = made.letters.laid.letter.width;
  // The letters are moved, so from here on they are to be read from made.font and not from
  // laid.letters.
  made.font.letters = std::move(made.letters.laid.letters);
  return made;
}

std::string notesText(const LaidOutFont& font, std::string_view program, std::string_view input) {
  return fonts::notesText(font.letters, std::string(program) + ": ", input);
}

bool leavesSomethingOut(const LaidOutFont& font) { return fonts::leavesSomethingOut(font.letters); }

std::vector<std::string> letterComments(const LaidOutFont& font) {
  const fonts::LaidOutLetters& laid = font.letters.laid;
  std::vector<std::string> comments(laid.characters.size());
  for (std::size_t byte = 0; byte < laid.characters.size(); ++byte) {
    if (laid.characters[byte]) comments[byte] = fonts::characterText(*laid.characters[byte]);
  }
  // Each missing entry's byte indexes the comments directly, so the suffix lands after the
  // character text set above.
  for (const fonts::MissingCharacter& missing : laid.missing) {
    comments[missing.byte] += ", in none of the fonts";
  }
  return comments;
}

std::vector<std::optional<char32_t>> charactersOf(const LaidOutFont& made) {
  std::vector<std::optional<char32_t>> characters = made.letters.laid.characters;
  for (const fonts::MissingCharacter& missing : made.letters.laid.missing) {
    characters[missing.byte].reset();
  }
  return characters;
}

std::optional<fonts::PsfTable> unicodeTableOf(const LaidOutFont& made) {
  // Without a code page no characters are known, so there is no table at all rather than an empty
  // one.
  if (made.letters.codePage.empty()) return std::nullopt;
  std::vector<bool> drawn;
  for (const std::string& letter : made.font.letters) {
    // These letters are still text with a '1' for a set pixel, unlike the packed bytes that
    // drawnLetters examines.
    drawn.push_back(letter.find('1') != std::string::npos);
  }
  return psfTableOf(carriedCharacters(drawn, charactersOf(made)));
}

}  // namespace korvane::pfn
