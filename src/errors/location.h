#pragma once

#include <cstdint>

namespace korvane {

// The place in the program from which a failing operation was called, shown in a report as
// SSSS:OOOO. The segment names the calling stage, the offset one call site within it: every call
// of a service that can fail passes a named constant, so that an address stays what it is
// whatever else is edited.
struct Location {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  friend bool operator==(const Location&, const Location&) = default;
};

// The calling stages, one segment each.
namespace segment {
inline constexpr std::uint16_t programEnd = 0x0010;  // the end hooks
inline constexpr std::uint16_t conversionRun = 0x0011;
inline constexpr std::uint16_t sourceFontReader = 0x0012;
inline constexpr std::uint16_t targetFontWriter = 0x0013;
}  // namespace segment

}  // namespace korvane
