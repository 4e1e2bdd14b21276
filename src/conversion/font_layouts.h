#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane::layout {

/// The two font layouts: the same header, then letters of pixel characters (PFN) or of packed
/// bytes (CPF). Every length and offset of either layout is defined here and nowhere else.

inline constexpr std::size_t headerLength = 9;
inline constexpr std::size_t pfnLetterLength = 128;
inline constexpr std::size_t cpfLetterLength = 16;

/// Where the header and the first letter begin, as 0-based offsets into the file.
inline constexpr std::size_t headerOffset = 0;
inline constexpr std::size_t pfnLettersOffset = headerOffset + headerLength;
inline constexpr std::size_t cpfLettersOffset = headerOffset + headerLength;

/// Where letter i (from 0) begins, as a 0-based offset into the file.
constexpr std::size_t pfnLetterOffset(std::size_t i) {
  return pfnLettersOffset + pfnLetterLength * i;
}
constexpr std::size_t cpfLetterOffset(std::size_t i) {
  return cpfLettersOffset + cpfLetterLength * i;
}

/// An offset as the 1-based file position that the file table takes.
constexpr std::int32_t positionOf(std::size_t offset) {
  return static_cast<std::int32_t>(offset + 1);
}

inline constexpr std::int32_t headerPosition = positionOf(headerOffset);
constexpr std::int32_t pfnLetterPosition(int i) {
  return positionOf(pfnLetterOffset(static_cast<std::size_t>(i)));
}
constexpr std::int32_t cpfLetterPosition(int i) {
  return positionOf(cpfLetterOffset(static_cast<std::size_t>(i)));
}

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
