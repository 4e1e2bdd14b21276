#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/fonts/face.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/font_layout.h"

namespace korvane::pfn {

/// The font files a command line's FONT names: "A+B+C" names several, merged in that order,
/// unless the whole of it names a file (`isFile`), so that a name with a "+" in it still works.
template <class IsFile>
std::vector<std::string> fontNamesIn(std::string_view argument, IsFile isFile) {
  if (argument == "-" || argument.find('+') == argument.npos || isFile(argument)) {
    return {std::string(argument)};
  }
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t plus = argument.find('+', start);
    names.emplace_back(argument.substr(start, plus - start));
    if (plus == argument.npos) return names;
    start = plus + 1;
  }
}

/// How the bitmap fonts are made into letters.
struct LetterOptions {
  std::optional<std::string> codePage;  ///< --code-page; CP437 for a font with a map when none
  std::optional<fonts::Size> size;      ///< --size: the strike of this cell
  std::optional<std::size_t> first;     ///< --first: one font's own order, from this glyph on
  /// --width: the letter's pixels a row; else the first of 8, 16 and 32 whose letter holds the
  /// fonts' cells.
  std::optional<std::size_t> width;
};

/// One font file's content with the name it was read by.
struct NamedContent {
  std::string name;
  fonts::FontContent content;
};

/// The letters of bitmap fonts and what to say after the output.
struct FaceFont {
  PixelFont font;  ///< the header "KORVANE", the letter's width and height, and the letters
  /// The character of each letter where they were laid out by a code page; none where not.
  std::vector<std::optional<char32_t>> characters;
  std::vector<fonts::MissingCharacter> missing;
  std::vector<fonts::LayoutNote> notes;
  std::string codePage;  ///< the code page laid out by, "" for a font's own order
};

/// The letters the fonts make: by a code page (the one named, else CP437 with a note), the
/// first font that has a character giving its glyph, or one font's own order (--first, or a
/// font without a map to Unicode and no --code-page). Failures name the font.
FaceFont fontOfFaces(const std::vector<NamedContent>& fonts, const LetterOptions& options);

/// What follows the output: each note, then the characters that no font has, a line each
/// ("  0xD5 U+0131 ı"). Empty when there is nothing to say.
std::string notesText(const FaceFont& font, std::string_view program, std::string_view input);

/// Whether the notes say that something asked for is not in the letters.
bool leavesSomethingOut(const FaceFont& font);

/// The sheet's comment after each letter's code: its code point and character, and whether no
/// font had it.
std::vector<std::string> letterComments(const FaceFont& font);

}  // namespace korvane::pfn
