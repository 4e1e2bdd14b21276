#pragma once

#include <cstddef>

#include "view/fonts/view_font.h"

namespace korvane::view {

/// A sheet is letters side by side in rows, each letter 8 columns wide with one blank column
/// between two letters, 16, 8, 4, 2 or 1 to a row, so that every row starts at a multiple of
/// its letters.
inline constexpr std::size_t mostLettersPerRow = 16;
inline constexpr std::size_t cellColumns = letterColumns;
inline constexpr std::size_t cellGap = 1;

/// The most of 16, 8, 4, 2 letters to a row that `width` columns hold (143, 71, 35, 17 on),
/// else 1.
std::size_t lettersPerRow(std::size_t width);

}  // namespace korvane::view
