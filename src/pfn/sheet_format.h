#pragma once

#include "toolkit/fonts/readers/sheet_format.h"

namespace korvane::pfn {

/// The words of a sheet and its pixels, which korvane-pfn writes and the fonts' reader reads.
namespace sheet = fonts::sheet;
using fonts::pfnPixel;
using fonts::sheetPixel;

}  // namespace korvane::pfn
