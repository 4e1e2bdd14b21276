#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// A font read, with the name it was read by.
struct NamedFace {
  std::string name;
  Face face;
};

/// A note for after the output: of one font (`file`), or of the letters as a whole.
struct LayoutNote {
  std::string file;
  std::string text;
  bool leftOut = false;  ///< something asked for is not in the letters
};

/// A character that no font has: its byte's letter is empty.
struct MissingCharacter {
  std::size_t byte = 0;
  char32_t character = 0;
};

/// The letters that fonts make, as 128 pixel characters each, and what to say of them.
struct LaidOutLetters {
  Size letter;
  std::vector<std::string> letters;
  /// Each letter's character, when laid out by a code page: none for a byte that stands for
  /// none.
  std::vector<std::optional<char32_t>> characters;
  std::vector<MissingCharacter> missing;
  std::vector<LayoutNote> notes;
};

class LookAlikes;

/// How letters are filled beyond the fonts' own glyphs.
struct Filling {
  /// The fonts' own glyphs only: no look-alike, composed accent or drawn line, byte 0x00 the
  /// fonts' U+0000.
  bool exact = true;
  bool ownLines = false;  ///< an outline font's own line graphics, not the drawn ones
  const LookAlikes* lookAlikes = nullptr;  ///< none: no look-alikes nor composed accents
};

/// The characters a code page's bytes stand for, for a FaceRequest.
std::vector<char32_t> charactersOf(const CodePage& page);

/// The 256 letters of a code page: letter N the glyph of byte N's character from the first font
/// whose glyph of it fits the letter. A glyph present but of no use (it reaches out of the
/// letter, or its reader left it out) is asked of the next font, and named in a note, with the
/// first font's why, only when no font gives the letter, which is left empty. A control code no
/// font draws is an empty letter; any other character that none has is listed as missing. A font
/// without a map to Unicode, a cell that does not fit, or a 9th column set in a cell of 9 raise a
/// ToolFailure naming the font (and the glyph).
/// Unless `filling` is exact: byte 0x00 is blank, as a PC shows it; the line graphics are drawn
/// by rule where the first font that has them is an outline font (unless its own are asked
/// for) or none has them, said in a note; and a character no font has is taken from a
/// look-alike or composed of its base and accent, each named in a note.
LaidOutLetters layOutByCodePage(const std::vector<NamedFace>& faces, const CodePage& page,
                                std::size_t width, const Filling& filling = {});

/// Up to 256 letters of one font in its own order, its glyphs from `first` on; those after the
/// 256th are left out, said in a note.
LaidOutLetters layOutInOrder(const NamedFace& face, std::size_t first, std::size_t width);

/// The header of the PFN that letters laid out from a font make: "KORVANE", then the letter's
/// width and height in a byte each.
std::string pfnHeaderOf(Size letter);

}  // namespace korvane::fonts
