#include "view/drawing/sheet_layout.h"

namespace korvane::view {

std::size_t lettersPerRow(std::size_t width) {
  // n letters take n x 8 columns and n - 1 gaps.
  std::size_t perRow = mostLettersPerRow;
  while (perRow > 1 && width < perRow * (cellColumns + cellGap) - cellGap) perRow /= 2;
  return perRow;
}

}  // namespace korvane::view
