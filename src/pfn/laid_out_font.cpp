#include "pfn/laid_out_font.h"

#include "toolkit/fonts/face/character_text.h"

namespace korvane::pfn {

LaidOutFont laidOutFont(const fonts::FontSources& inputs, const LetterOptions& options) {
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

std::optional<fonts::PsfTable> unicodeTableOf(const LaidOutFont& made) {
  if (made.letters.codePage.empty()) return std::nullopt;
  const fonts::LaidOutLetters& laid = made.letters.laid;
  fonts::PsfTable table;
  std::vector<bool> missing(laid.characters.size(), false);
  for (const auto& character : laid.missing) missing[character.byte] = true;
  for (std::size_t byte = 0; byte < laid.characters.size(); ++byte) {
    const std::optional<char32_t> character = laid.characters[byte];
    const bool drawn = made.font.letters[byte].find('1') != std::string::npos;
    if (character && !missing[byte] && (drawn || !fonts::isControl(*character))) {
      table.characters.emplace(*character, byte);
    }
  }
  return table;
}

}  // namespace korvane::pfn
