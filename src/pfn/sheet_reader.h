#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pfn/pixel_font.h"

namespace korvane::pfn {

/// Why a sheet is refused, and where: line and column from 1, the column counted in bytes.
struct SheetError {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string message;
};

/// The font a sheet describes: its header, its width, and as many letters as its highest code
/// asks for, a letter it leaves out all clear. Comments (from ";" to the line's end), blank
/// lines and blanks at line ends count for nothing; the header and the width come before the
/// first letter, and letters may come in any order. Raises a SheetError at the first fault.
PixelFont readSheet(std::string_view text);

}  // namespace korvane::pfn
