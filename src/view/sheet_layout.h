#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "view/view_font.h"

namespace korvane::view {

// A sheet is letters side by side in rows, each letter 8 columns wide with one blank column
// between two letters, at most 16 to a row: the usual 16 x 16 table where there is room.
inline constexpr std::size_t mostLettersPerRow = 16;
inline constexpr std::size_t cellColumns = letterColumns;
inline constexpr std::size_t cellGap = 1;

// As many letters as a terminal of that many columns shows in a row, at least one; without a
// terminal, the whole table's 16.
std::size_t lettersPerRow(std::optional<std::size_t> terminalColumns);

// A letter's number as the sheet shows it: hexadecimal, upper case, at least two digits.
std::string letterLabel(std::size_t index);

}  // namespace korvane::view
