#pragma once

#include <cstddef>

namespace korvane::view {

/// Whether the pixel at x, y (0 to 4, 0 to 6) of a title's character is drawn: the printable
/// ASCII characters have their shapes, anything else is drawn as '?'.
bool titlePixel(char character, std::size_t x, std::size_t y);

}  // namespace korvane::view
