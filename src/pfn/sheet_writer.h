#pragma once

#include <string>

#include "pfn/pixel_font.h"

namespace korvane::pfn {

/// The sheet of a font: the first line, the header in hexadecimal and as text, the width, and
/// one block per letter: its code, then its rows. A byte that a row cannot show is drawn as
/// clear (as korvane weighs it), and a comment after the row says where it was and what it was.
std::string writeSheet(const PixelFont& font);

}  // namespace korvane::pfn
