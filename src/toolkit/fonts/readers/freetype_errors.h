#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace korvane::fonts {

/// FreeType's words for one of its errors ("invalid argument"), or its number where it has none.
std::string errorText(FT_Error error);

}  // namespace korvane::fonts
