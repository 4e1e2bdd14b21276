#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace korvane::testing {

// How many letters a source of `size` bytes holds for the converter, worked out independently of
// its reading loop: none when the file is empty, else every letter that holds a byte of the file
// (at least one), at most 256.
inline int expectedLetterCount(std::size_t size) {
  if (size == 0) return 0;
  const std::size_t covered = size <= 9 ? 1 : (size - 9 + 127) / 128;
  return static_cast<int>(std::min<std::size_t>(256, covered));
}

// Bytes as two upper-case hexadecimal digits each, with `separator` between them.
inline std::string hexBytes(std::string_view bytes, std::string_view separator = " ") {
  std::string text;
  char digits[3];
  for (char byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", unsigned{static_cast<unsigned char>(byte)});
    if (!text.empty()) text += separator;
    text += digits;
  }
  return text;
}

}  // namespace korvane::testing
