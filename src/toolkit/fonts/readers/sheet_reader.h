#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::fonts {

/// Why a sheet is refused, and where: line and column from 1, the column counted in bytes.
struct SheetError {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string message;
};

/// The font a sheet describes, as a PFN holds it: its header, the letters of 128 pixel
/// characters each, and the pixels a row that they are drawn with (8, 16 or 32).
struct SheetFont {
  std::string header;
  std::vector<std::string> letters;
  std::size_t width = 8;
};

/// The font a sheet describes: its header, its width, and as many letters as its highest code
/// asks for, a letter it leaves out all clear. Comments (from ";" to the line's end), blank
/// lines and blanks at line ends count for nothing; the header and the width come before the
/// first letter, and letters may come in any order. Raises a SheetError at the first fault.
SheetFont readSheet(std::string_view text);

/// The font of the sheet in the file `name`; a fault raises a ToolFailure naming the file, the
/// line and the column: "font.sheet:12:3: ...".
SheetFont readSheetFile(std::string_view text, std::string_view name);

}  // namespace korvane::fonts
