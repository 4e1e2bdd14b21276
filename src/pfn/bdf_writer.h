#pragma once

#include <string>
#include <string_view>

#include "pfn/letters_out.h"

namespace korvane::pfn {

/// A BDF 2.1 font of the letters, a glyph each in a cell of the letter's size, the baseline an
/// eighth of its height above its last row. Letters whose characters are known go by them (the
/// registry ISO10646); one that carries none is kept under its code as a glyph of no character
/// where it holds a drawing of its own (drawnWithoutCharacter), and left out otherwise. Else each
/// letter goes by its own code (the registry KORVANE, its encoding FONTSPECIFIC). `family` names
/// the font, kept to letters and digits.
std::string bdfFontOf(const LettersOut& letters, std::string_view family);

}  // namespace korvane::pfn
