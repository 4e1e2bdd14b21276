#pragma once

#include <cstdint>

namespace korvane {

/// A file number as a caller hands it to the file table, a type apart from byte positions so
/// that the two cannot change places in a call. Any value can be handed over; only those of 1 to
/// 255 name a file, and the table refuses the others with error 52.
enum class FileNumber : std::int16_t {};

inline constexpr FileNumber lowestFileNumber{1};
inline constexpr FileNumber highestFileNumber{255};

/// Whether the number is one that can name a file: 1 to 255.
constexpr bool inFileNumberRange(FileNumber number) {
  return number >= lowestFileNumber && number <= highestFileNumber;
}

}  // namespace korvane
