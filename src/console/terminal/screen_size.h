#pragma once

#include <cstddef>

namespace korvane {

// A terminal's size in character cells and rows.
struct ScreenSize {
  std::size_t columns = 80;
  std::size_t rows = 24;  // 0: as many as the line needs
};

}  // namespace korvane
