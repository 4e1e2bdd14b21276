#pragma once

#include <string_view>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// A font in the hex form of GNU Unifont: a line a glyph, its code point in hexadecimal, a
/// colon, then 32 hexadecimal digits for a glyph of 8 x 16 or 64 for a wide one of 16 x 16, row
/// after row. The wide glyphs fit no 8 x 16 cell and are left out: when the request names
/// characters, those of them are in Face::leftOut, else they are counted in a note (a control
/// code's is neither). A line of any other form raises a ToolFailure naming the file and the line.
Face readHexFace(std::string_view content, std::string_view name, const FaceRequest& request);

}  // namespace korvane::fonts
