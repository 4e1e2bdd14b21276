#pragma once

#include <cstddef>

#include "view/fonts/view_font.h"

namespace korvane::view {

/// A sheet is letters side by side in rows, each letter 8 columns wide with one blank column
/// between two letters, 16 or 8 to a row, so that every row starts at a multiple of 8.
inline constexpr std::size_t mostLettersPerRow = 16;
inline constexpr std::size_t fewestLettersPerRow = 8;
inline constexpr std::size_t cellColumns = letterColumns;
inline constexpr std::size_t cellGap = 1;

/// 16 letters to a row where `width` columns hold them (143 on), else 8.
std::size_t lettersPerRow(std::size_t width);

}  // namespace korvane::view
