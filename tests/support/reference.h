#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/font_layouts.h"

namespace korvane::testing {

// How many letters a source of `size` bytes holds for the converter, worked out independently of
// its reading loop: none when the file is empty, else every letter that holds a byte of the file
// (at least one), at most 256.
inline int expectedLetterCount(std::size_t size) {
  if (size == 0) return 0;
  const std::size_t letterBytes = size - std::min(size, layout::pfnLettersOffset);
  const std::size_t covered = std::max<std::size_t>(
      1, (letterBytes + layout::pfnLetterLength - 1) / layout::pfnLetterLength);
  return static_cast<int>(std::min<std::size_t>(256, covered));
}

// A header of the layout's length made of `bytes`, repeated or cut to fit: `bytes` itself when
// it has the header's length; zero bytes when it is empty.
inline std::string headerOf(std::string_view bytes) {
  std::string header;
  while (!bytes.empty() && header.size() < layout::headerLength) header += bytes;
  header.resize(layout::headerLength, '\0');
  return header;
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

// What the converter makes of a letter text, worked out independently of its packer, in whole
// numbers. The first 128 characters count, in four groups of 32 (shorter or empty past the
// text's end); character j of a group of length L adds its digit value times 2^(L - j), every
// byte but a digit adding nothing. Each group's value is then one 32-bit field, most
// significant byte first.
struct ReferencePacking {
  // 13 for a "%" among the characters that count, else 5 for a group of 2^32 or more, else 0.
  int error = 0;
  std::array<unsigned char, layout::cpfLetterLength> bytes{};
};

inline ReferencePacking referencePacking(std::string_view text) {
  constexpr std::size_t groups = 4;
  constexpr std::size_t groupLength = layout::pfnLetterLength / groups;
  constexpr std::size_t fieldLength = layout::cpfLetterLength / groups;
  const std::string_view letter = text.substr(0, std::min(text.size(), layout::pfnLetterLength));
  ReferencePacking packed;
  // Every group is weighed before any field is made: a "%" anywhere wins.
  if (letter.find('%') != std::string_view::npos) {
    packed.error = 13;
    return packed;
  }
  for (std::size_t g = 0; g < groups; ++g) {
    const std::string_view group =
        letter.substr(std::min(g * groupLength, letter.size()), groupLength);
    std::uint64_t value = 0;
    for (std::size_t j = 0; j < group.size(); ++j) {
      const char ch = group[j];
      const std::uint64_t digit = ch >= '0' && ch <= '9' ? static_cast<std::uint64_t>(ch - '0') : 0;
      value += digit << (group.size() - 1 - j);
    }
    if (value > 0xFFFFFFFFu) {
      packed.error = 5;
      return packed;
    }
    for (std::size_t b = 0; b < fieldLength; ++b) {
      const std::size_t shift = 8 * (fieldLength - 1 - b);
      packed.bytes[fieldLength * g + b] = static_cast<unsigned char>(value >> shift & 0xFF);
    }
  }
  return packed;
}

// What a conversion of `source` leaves in a target that held `old`: the header (when the source
// is not empty) and every letter packed by the reference, then the empty letter's 16 zero bytes,
// written over the old bytes; the old bytes beyond stay. A letter that cannot be packed stops the
// writing before it, with its error.
struct ReferenceTarget {
  std::string bytes;
  int letterCount = 0;
  int error = 0;
};

inline ReferenceTarget referenceTarget(const std::string& source, std::string old = {}) {
  ReferenceTarget target;
  auto writeAt = [&](std::size_t offset, std::string_view bytes) {
    if (old.size() < offset + bytes.size()) old.resize(offset + bytes.size(), '\0');
    old.replace(offset, bytes.size(), bytes);
  };
  // The source's bytes from `offset`, zero bytes past its end.
  auto sourceAt = [&](std::size_t offset, std::size_t length) {
    std::string bytes = offset < source.size() ? source.substr(offset, length) : std::string();
    bytes.resize(length, '\0');
    return bytes;
  };
  target.letterCount = expectedLetterCount(source.size());
  if (!source.empty()) writeAt(0, sourceAt(0, layout::headerLength));
  const auto count = static_cast<std::size_t>(target.letterCount);
  for (std::size_t i = 0; i <= count; ++i) {
    const ReferencePacking packed = referencePacking(
        i < count ? sourceAt(layout::pfnLetterOffset(i), layout::pfnLetterLength) : "");
    if (packed.error != 0) {
      target.error = packed.error;
      break;
    }
    writeAt(layout::cpfLetterOffset(i), std::string(packed.bytes.begin(), packed.bytes.end()));
  }
  target.bytes = std::move(old);
  return target;
}

}  // namespace korvane::testing
