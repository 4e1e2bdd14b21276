#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// Where a font's glyphs go in a letter of 128 pixels, `width` a row: the font's cell at the
/// letter's left, centred in its rows (an odd spare row below), each glyph on the cell's
/// baseline.
struct Placement {
  Size letter;
  int baseline = 0;                 ///< the letter's rows above the baseline
  bool ninthColumnDropped = false;  ///< a cell of 9 columns taken into a letter of 8
};

/// Whether letters may be `width` pixels a row: 8, 16 or 32, which cut 128 pixels into whole
/// rows of whole bytes.
constexpr bool isLetterWidth(std::size_t width) { return width == 8 || width == 16 || width == 32; }

/// The letter widths in the order a width is chosen where none is given: the first whose letter
/// holds the fonts' cells.
inline constexpr std::size_t chosenWidthOrder[] = {8, 16, 32};

/// The letter of `width` pixels a row (8, 16 or 32) and as many rows as 128 pixels make.
Size letterOfWidth(std::size_t width);

/// The placement of a font's glyphs in letters of `width`. A cell taller or wider than the
/// letter raises a ToolFailure naming the file and both sizes; a cell of 9 columns goes into a
/// letter of 8, its ninth column left out (so long as no glyph placed sets it).
Placement placementOf(const Face& face, std::size_t width, std::string_view name);

/// The glyph as a letter's 128 pixel characters ("1" set, "0" clear), or none when a set pixel
/// falls outside the letter.
std::optional<std::string> placedLetter(const Glyph& glyph, const Placement& placement);

}  // namespace korvane::fonts
