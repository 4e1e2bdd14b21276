#pragma once

#include "errors/location.h"

namespace korvane::testing {

// The place that tests, fuzz targets and benchmarks report when they call a service directly.
inline constexpr Location testPlace{0x00FF, 0x0001};

}  // namespace korvane::testing
