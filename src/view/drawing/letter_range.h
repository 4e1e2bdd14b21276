#pragma once

#include <cstddef>

namespace korvane::view {

/// The letters first to last, both included.
struct LetterRange {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t count() const { return last - first + 1; }
  bool holds(std::size_t index) const { return index >= first && index <= last; }
  friend bool operator==(const LetterRange&, const LetterRange&) = default;
};

}  // namespace korvane::view
