#pragma once

#include <string>

#include "pfn/letters_out.h"

namespace korvane::pfn {

/// A hex font of letters 8 pixels wide: a line a glyph, its code point in hexadecimal (four
/// digits at least), a colon and its 16 rows as 32 hexadecimal digits, in the order of the code
/// points. Letters whose characters are known go by them, those that carry none are left out;
/// else each letter goes by its own code.
std::string hexFontOf(const LettersOut& letters);

}  // namespace korvane::pfn
