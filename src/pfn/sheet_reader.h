#pragma once

#include <string_view>

#include "pfn/pixel_font.h"
#include "toolkit/fonts/readers/sheet_reader.h"

namespace korvane::pfn {

using fonts::SheetError;

/// The font a sheet describes (fonts::readSheet), as every job of korvane-pfn hands it on.
/// Raises a SheetError at the first fault.
PixelFont readSheet(std::string_view text);

}  // namespace korvane::pfn
