#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "view/drawing/text_drawing.h"
#include "view/fonts/view_font.h"

namespace korvane::view {

/// A text as a font's letters: for each line, the letter of each character in the letters'
/// code page, none for a character that no letter of the font stands for, which is drawn as the
/// empty letter.
struct TextLetters {
  std::vector<std::vector<std::optional<std::size_t>>> lines;
  /// The characters drawn as the empty letter, each once, with why: a line each.
  std::string notShown;
  bool complete() const { return notShown.empty(); }
};

/// The letters of the text's characters, its lines split at each line feed and again after
/// `perLine` letters. The font's letters must have characters (a code page), else a
/// ToolFailure names the file.
TextLetters lettersOfText(const ViewFont& font, std::string_view fileName, std::string_view text,
                          std::size_t perLine);

/// The letters that stand for the characters `first` to `last` in the letters' code page, in
/// the order of the characters, and what to say of those that no letter of the file stands for
/// ("" when every one has its letter). Letters without characters, or no letter for any
/// character of the range, raise a ToolFailure naming the file.
struct CharacterLetters {
  std::vector<std::size_t> letters;
  std::string notFound;
};
CharacterLetters lettersOfCharacters(const ViewFont& font, std::string_view fileName,
                                     char32_t first, char32_t last);

/// The title, then each line of the text in the font's letters side by side, then the
/// characters drawn as the empty letter.
void drawText(const ViewFont& font, const TextLetters& text, const DrawStyle& style,
              const TextSink& out);

}  // namespace korvane::view
