#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane::layout {

/// The two font layouts: the same 9-byte header, then letters of 128 pixel characters (PFN) or
/// of 16 packed bytes (CPF). File positions are 1-based, as the file table takes them.

inline constexpr std::size_t headerLength = 9;
inline constexpr std::size_t pfnLetterLength = 128;
inline constexpr std::size_t cpfLetterLength = 16;

/// Where the header and letter i (from 0) begin, as a 1-based file position.
inline constexpr std::int32_t headerPosition = 1;
constexpr std::int32_t pfnLetterPosition(int i) {
  return static_cast<std::int32_t>(pfnLetterLength) * i + headerPosition +
         static_cast<std::int32_t>(headerLength);
}
constexpr std::int32_t cpfLetterPosition(int i) {
  return static_cast<std::int32_t>(cpfLetterLength) * i + headerPosition +
         static_cast<std::int32_t>(headerLength);
}

/// Where letter i begins as a 0-based offset into the file's content.
constexpr std::size_t pfnLetterOffset(std::size_t i) { return headerLength + pfnLetterLength * i; }
constexpr std::size_t cpfLetterOffset(std::size_t i) { return headerLength + cpfLetterLength * i; }

/// A letter drawn as 16 rows of 8 pixels: a PFN letter holds its rows one after the other, 8
/// characters each; a CPF letter one byte a row, top row first, its most significant bit the
/// leftmost pixel.
inline constexpr std::size_t letterRows = 16;
inline constexpr std::size_t letterColumns = 8;
static_assert(letterRows * letterColumns == pfnLetterLength);
static_assert(letterRows == cpfLetterLength, "a packed letter holds one byte a row");

constexpr std::size_t pfnPixelIndex(std::size_t row, std::size_t column) {
  return row * letterColumns + column;
}
constexpr bool cpfPixelSet(std::uint8_t rowByte, std::size_t column) {
  return (rowByte >> (letterColumns - 1 - column) & 1) != 0;
}

}  // namespace korvane::layout
