#include "view/sheet_layout.h"

#include <algorithm>
#include <cstdio>

namespace korvane::view {

std::size_t lettersPerRow(std::optional<std::size_t> terminalColumns) {
  if (!terminalColumns) return mostLettersPerRow;
  // n letters take n x 8 columns and n - 1 gaps.
  const std::size_t fitting = (*terminalColumns + cellGap) / (cellColumns + cellGap);
  return std::clamp<std::size_t>(fitting, 1, mostLettersPerRow);
}

std::string letterLabel(std::size_t index) {
  char label[24];
  std::snprintf(label, sizeof label, "%02zX", index);
  return label;
}

}  // namespace korvane::view
