/*
 * Finds the letters that stand for characters, given as a range or as a text, and draws such a
 * text. Both lookups first turn the font's code page into a map from character to letter, and fail
 * when the font has none. The code page may name more letters than the file holds, so an index
 * found in the map is still compared with the letter count before it is used. What could not be
 * found is returned as a note beside the letters, and the drawing prints the text's note last.
 */
#include "view/drawing/text_letters.h"

#include <map>
#include <set>

#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "view/drawing/character_label.h"

namespace korvane::view {

namespace {

// The letter of each character of the font's code page: the first that stands for it, as
// korvane-pfn lays a code page out. No code page is a failure naming the file.
std::map<char32_t, std::size_t> lettersByCharacter(const ViewFont& font, std::string_view fileName,
                                                   std::string_view option) {
  if (font.characters.empty()) {
    toolkit::failOn(fileName, std::string(option) +
                                  " names characters, and no code page names the letters' "
                                  "characters: --code-page NAME names one");
  }
  std::map<char32_t, std::size_t> letterOf;
  for (std::size_t index = 0; index < font.characters.size(); ++index) {
    // emplace leaves an existing entry alone, so when letters 32 and 255 stand for the same
    // character, 32 is kept.
    if (font.characters[index]) letterOf.emplace(*font.characters[index], index);
  }
  return letterOf;
}

// The characters named in a note at the most; the rest are counted.
constexpr std::size_t mostNamed = 16;

}  // namespace

CharacterLetters lettersOfCharacters(const ViewFont& font, std::string_view fileName,
                                     char32_t first, char32_t last) {
  const std::string range = characterLabel(first, true) + "-" + characterLabel(last, true);
  const std::map<char32_t, std::size_t> letterOf =
      lettersByCharacter(font, fileName, "--letter " + range);
  CharacterLetters result;
  std::string unfound;
  std::size_t unfoundCount = 0;
  // The end is tested after the body, so `last` itself is looked up and the counter never steps
  // past it. `first` must not be greater than `last`.
  for (char32_t character = first;; ++character) {
    const auto found = letterOf.find(character);
    // Control characters without a letter are passed over and not counted. Counting goes on after
    // the names stop: of 20 characters not found, 16 are named and ", ..." follows.
    if (found != letterOf.end() && found->second < font.letterCount) {
      result.letters.push_back(found->second);
    } else if (!fonts::isControl(character) && ++unfoundCount <= mostNamed) {
      unfound += (unfoundCount == 1 ? " " : ", ") + characterTitle(character, true);
    }
    if (character == last) break;
  }
  if (result.letters.empty()) {
    toolkit::failOn(
        fileName, "no letter of the file stands for a character of " + range + " in its code page");
  }
  if (unfoundCount > 0) {
    result.notFound = "no letter of the file stands for " +
                      counted(unfoundCount, "character", "characters") + " of " + range + ":" +
                      unfound + (unfoundCount > mostNamed ? ", ..." : "");
  }
  return result;
}

TextLetters lettersOfText(const ViewFont& font, std::string_view fileName, std::string_view text,
                          std::size_t perLine) {
  const std::map<char32_t, std::size_t> letterOf = lettersByCharacter(font, fileName, "--text");
  TextLetters result;
  // There is a line from the start, so back() is valid below, and an empty text gives one empty
  // line.
  result.lines.emplace_back();
  std::set<char32_t> named;
  // The loop has no step of its own: nextUtf8 moves `at` past the character it reads.
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> character = fonts::nextUtf8(text, at);
    if (!character) break;  // the command line holds UTF-8 alone
    if (*character == '\n') {
      result.lines.emplace_back();
      continue;
    }
    // A full line is broken only when another character comes, so with `perLine` 3 both "abcd" and
    // "abc\nd" give "abc" and "d", with no empty line between.
    if (result.lines.back().size() == perLine) result.lines.emplace_back();
    const auto found = letterOf.find(*character);
    std::optional<std::size_t> letter;
    std::string why;
    if (found == letterOf.end()) {
      why = "in no letter of the code page";
    } else if (found->second >= font.letterCount) {
      why = letterTitle(found->second) + ", past the file's " +
            counted(font.letterCount, "letter", "letters");
    } else {
      letter = found->second;
    }
    // A character without a letter is stored too, as an empty entry, so that it keeps its place in
    // the line.
    result.lines.back().push_back(letter);
    if (!letter && named.insert(*character).second) {
      result.notShown += "  " + characterTitle(*character, true) + ": " + why + "\n";
    }
  }
  if (!result.notShown.empty()) {
    result.notShown = "characters drawn as the empty letter:\n" + result.notShown;
  }
  return result;
}

void drawText(const ViewFont& font, const TextLetters& text, const DrawStyle& style,
              const TextSink& out) {
  out(fontTitle(font));
  for (const std::vector<std::optional<std::size_t>>& line : text.lines) {
    std::vector<ViewLetter> letters;
    for (const std::optional<std::size_t>& letter : line) {
      // An empty entry becomes a default ViewLetter, which still takes up the width of a cell.
      letters.push_back(letter ? font.letter(*letter) : ViewLetter{});
    }
    std::string rows = "\n";
    for (std::size_t row = 0; row < linesPerCell(style); ++row) {
      std::string drawn;
      for (const ViewLetter& letter : letters) drawn += cellLine(letter, row, style);
      // Trimming comes before the line break is added, since it would stop there. A line without
      // letters still takes the height of a cell.
      rows +=
          (style.shaded ? std::string(drawn) : std::string(withoutTrailingBlanks(drawn))) + "\n";
    }
    out(rows);
  }
  if (!text.notShown.empty()) out("\n" + text.notShown);
}

}  // namespace korvane::view
