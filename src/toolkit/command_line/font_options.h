#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::toolkit {

/// The strike's cell that a --size value names.
struct CellOption {
  std::size_t width = 0;
  std::size_t height = 0;
};

/// The cell that a --size value names, "8x16": a width and a height, each from 1 to `mostSide`
/// pixels; anything else raises a usage ToolFailure.
CellOption strikeSizeOption(std::string_view value, std::size_t mostSide);

/// The glyph that a --first value names, in decimal or as 0x and hexadecimal; anything else
/// raises a usage ToolFailure.
std::size_t firstGlyphOption(std::string_view value);

/// A bitmap font is laid out in one font's own order (--first) or in the order of a code page's
/// characters (--code-page): both given raise a usage ToolFailure.
void needOneLayoutOrder(bool firstGiven, bool codePageGiven);

/// A grid image's count that --per-row (`least` 1) or --gap (`least` 0) names: a whole number
/// from `least` to 4096; anything else raises a usage ToolFailure naming the option.
std::size_t gridOption(std::string_view option, std::string_view value, std::size_t least);

/// An outline font's rendering, and the user's look-alikes, as both companions take them.
/// The size a --pixels value names: 1 to `mostPixels` pixels; anything else raises a usage
/// ToolFailure.
std::size_t pixelSizeOption(std::string_view value, std::size_t mostPixels);

/// The font of a collection that a --face value names, from 0, in decimal; anything else raises
/// a usage ToolFailure.
std::size_t faceOption(std::string_view value);

/// The file a --look-alikes value names; an empty one raises a usage ToolFailure.
std::string lookAlikesOption(std::string_view value);

}  // namespace korvane::toolkit
