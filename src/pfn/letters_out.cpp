/*
 * Decides which character each letter takes into a font that goes by Unicode. Characters come from
 * a code page, carriedCharacters thins them to one letter each, and the result feeds the console
 * font table and the hex writer. drawnWithoutCharacter then finds the drawings that this thinning
 * would lose.
 */
#include "pfn/letters_out.h"

#include <algorithm>
#include <map>
#include <set>

#include "toolkit/fonts/face/character_text.h"

namespace korvane::pfn {

bool LettersOut::drawn(std::size_t letter) const {
  const std::string& bytes = packed[letter];
  return std::any_of(bytes.begin(), bytes.end(), [](char byte) { return byte != '\0'; });
}

std::vector<std::optional<char32_t>> carriedCharacters(
    const std::vector<bool>& drawn, const std::vector<std::optional<char32_t>>& characters) {
  // The result has an entry for each letter even when characters is shorter or empty; the rest
  // stay none.
  std::vector<std::optional<char32_t>> carried(drawn.size());
  std::set<char32_t> taken;
  for (std::size_t letter = 0; letter < std::min(drawn.size(), characters.size()); ++letter) {
    const std::optional<char32_t> character = characters[letter];
    // This test comes before the insert so that a blank control letter does not claim its
    // character, which a later drawn letter may still carry.
    if (!character || (!drawn[letter] && fonts::isControl(*character))) continue;
    // Two drawn letters that both stand for U+0041 give U+0041 to the first and none to the
    // second.
    if (taken.insert(*character).second) carried[letter] = character;
  }
  return carried;
}

std::vector<bool> drawnLetters(const std::vector<std::string>& packed) {
  std::vector<bool> drawn;
  for (const std::string& bytes : packed) {
    drawn.push_back(bytes.find_first_not_of('\0') != std::string::npos);
  }
  return drawn;
}

std::vector<std::optional<char32_t>> codePageCharacters(const fonts::CodePage& page,
                                                        std::size_t count) {
  std::vector<std::optional<char32_t>> characters(count);
  for (std::size_t byte = 0; byte < std::min(count, page.characters.size()); ++byte) {
    characters[byte] = page.characters[byte];
  }
  return characters;
}

fonts::PsfTable psfTableOf(const std::vector<std::optional<char32_t>>& characters) {
  fonts::PsfTable table;
  for (std::size_t letter = 0; letter < characters.size(); ++letter) {
    if (characters[letter]) table.characters.emplace(*characters[letter], letter);
  }
  return table;
}

// A letter without a character is no loss when the letter carrying the character it stands for has
// the same bytes. If the bytes differ, or no letter carries that character, its drawing would
// vanish and it is listed.
std::vector<std::size_t> drawnWithoutCharacter(const LettersOut& letters) {
  std::vector<std::size_t> found;
  if (!letters.charactersKnown) return found;
  std::map<char32_t, std::size_t> carrier;
  for (std::size_t letter = 0; letter < letters.characters.size(); ++letter) {
    if (letters.characters[letter]) carrier.emplace(*letters.characters[letter], letter);
  }
  for (std::size_t letter = 0; letter < letters.packed.size(); ++letter) {
    // Indexes characters by packed letter, so once charactersKnown is set that list must be as
    // long as packed.
    if (letters.characters[letter] || !letters.drawn(letter)) continue;
    const std::optional<char32_t> character =
        letter < letters.standsFor.size() ? letters.standsFor[letter] : std::nullopt;
    const auto by = character ? carrier.find(*character) : carrier.end();
    if (by == carrier.end() || letters.packed[by->second] != letters.packed[letter]) {
      found.push_back(letter);
    }
  }
  return found;
}

}  // namespace korvane::pfn
