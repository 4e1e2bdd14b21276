#include "view/drawing/sheet_layout.h"

namespace korvane::view {

std::size_t lettersPerRow(std::size_t width) {
  // n letters take n x 8 columns and n - 1 gaps.
  const std::size_t widest = mostLettersPerRow * (cellColumns + cellGap) - cellGap;
  return width >= widest ? mostLettersPerRow : fewestLettersPerRow;
}

}  // namespace korvane::view
