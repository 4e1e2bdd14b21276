#include "pfn/laid_out_font.h"

#include "toolkit/fonts/face/character_text.h"

namespace korvane::pfn {

LaidOutFont laidOutFont(const std::vector<NamedContent>& inputs, const LetterOptions& options) {
  LaidOutFont made;
  made.letters = fonts::lettersOfFaces(inputs, options);
  made.font.header = made.letters.header;
  made.font.width = made.letters.laid.letter.width;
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
  for (const fonts::MissingCharacter& missing : laid.missing) {
    comments[missing.byte] += ", in none of the fonts";
  }
  return comments;
}

}  // namespace korvane::pfn
