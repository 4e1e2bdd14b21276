#pragma once

#include <string_view>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// The most memory FreeType may take for one font: more, as a hostile font's counts ask, and the
/// font is refused instead.
inline constexpr std::size_t mostFreeTypeBytes = std::size_t{256} << 20;

/// A bitmap font that FreeType reads (BDF, PCF, an SFNT of bitmap strikes such as .otb), its
/// strike of the request's cell or the one that fits the letter best. A BDF or PCF font in a
/// legacy encoding (its CHARSET_REGISTRY and CHARSET_ENCODING) has its codes read into Unicode
/// through iconv. A font FreeType refuses, one without a bitmap strike, or one in an encoding
/// iconv cannot read raises a ToolFailure naming the file.
Face readFreeTypeFace(std::string_view content, std::string_view name, const FaceRequest& request);

/// Whether FreeType opens the content as a font (its first, where it is a collection), whatever
/// the font holds.
bool freeTypeOpens(std::string_view content);

/// The same, FreeType taking no more than `mostBytes` of memory for it.
bool freeTypeOpensWithin(std::string_view content, std::size_t mostBytes);

}  // namespace korvane::fonts
