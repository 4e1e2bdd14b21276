#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/face_letters.h"
#include "toolkit/fonts/readers/psf_table.h"

namespace korvane::pfn {

using fonts::LetterOptions;
using fonts::NamedContent;

/// The letters of bitmap fonts (fonts::lettersOfFaces) as a PixelFont, and what to say after
/// the output.
struct LaidOutFont {
  PixelFont font;  ///< the header "KORVANE", the letter's width and height, and the letters
  /// How they were laid out: the characters, the missing ones, the notes, the code page; its
  /// letters are those of `font`.
  fonts::FaceLetters letters;
};

/// The letters the fonts make, as korvane-view draws them too. Failures name the font.
LaidOutFont laidOutFont(const fonts::FontSources& fonts, const LetterOptions& options);

/// What follows the output (fonts::notesText), each line after the program's name.
std::string notesText(const LaidOutFont& font, std::string_view program, std::string_view input);

/// Whether the notes say that something asked for is not in the letters.
bool leavesSomethingOut(const LaidOutFont& font);

/// The characters of the letters laid out by a code page, but those no font has.
std::vector<std::optional<char32_t>> charactersOf(const LaidOutFont& made);

/// The Unicode table of a console font of the letters, where they were laid out by a code page:
/// each letter that holds a glyph of a character has that character, but for a control code
/// whose letter is blank (carriedCharacters).
std::optional<fonts::PsfTable> unicodeTableOf(const LaidOutFont& made);

/// The sheet's comment after each letter's code: its code point and character, and whether no
/// font had it.
std::vector<std::string> letterComments(const LaidOutFont& font);

}  // namespace korvane::pfn
