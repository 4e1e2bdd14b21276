#pragma once

#include <cstdint>

namespace korvane {

/// The place from which a failing operation was called, shown in a report as SSSS:OOOO: the
/// calling stage's segment and one of its call sites.
struct Location {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  friend bool operator==(const Location&, const Location&) = default;
};

}  // namespace korvane
