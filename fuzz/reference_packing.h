#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvane::fuzz {

// A letter's packing worked out with exact integers, to hold the packer against: each character
// of a group of length L weighs its digit value times 2^(L - j). The error is 13 for a "%" among
// the first 128 characters, else 5 for a group of 2^32 or more, else 0.
struct ReferencePacking {
  int error = 0;
  std::array<unsigned char, 16> bytes{};
};

inline ReferencePacking referencePacking(std::string_view text) {
  ReferencePacking expected;
  std::string_view letter = text.substr(0, std::min<std::size_t>(text.size(), 128));
  if (letter.find('%') != std::string_view::npos) {
    expected.error = 13;
    return expected;
  }
  for (std::size_t g = 0; g < 4; ++g) {
    std::string_view group = letter.substr(std::min(g * 32, letter.size()), 32);
    std::uint64_t value = 0;
    for (char ch : group) {
      value = 2 * value + (ch >= '0' && ch <= '9' ? static_cast<std::uint64_t>(ch - '0') : 0);
    }
    if (value >> 32) {
      expected.error = 5;
      return expected;
    }
    for (std::size_t b = 0; b < 4; ++b) {
      expected.bytes[4 * g + b] = static_cast<unsigned char>(value >> (24 - 8 * b));
    }
  }
  return expected;
}

}  // namespace korvane::fuzz
