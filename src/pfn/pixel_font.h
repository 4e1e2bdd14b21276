#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/font_layouts.h"
#include "conversion/source_font.h"
#include "toolkit/fonts/readers/sheet_reader.h"

namespace korvane::pfn {

/// A font as every job of korvane-pfn hands it on: the header and the letters as a PFN holds
/// them, 128 pixel characters each ("0" clear, "1" set, and whatever else a PFN held).
struct PixelFont {
  std::string header;                         // layout::headerLength bytes
  std::vector<std::string> letters;           // layout::pfnLetterLength bytes each
  std::size_t width = layout::letterColumns;  // pixels a row when the letter is drawn: 8, 16 or 32
  // Bytes at the end of the last letter that the file did not hold and that read as zero bytes.
  std::size_t missingLetterBytes = 0;
  // The CPF's last letter, empty as korvane writes it after the letters it read, was left out.
  bool addedLetterLeftOut = false;
  // What the sheet says after each letter's code, where the letters came from a font read by
  // Unicode: its character. Empty: the code's ASCII character.
  std::vector<std::string> letterComments;
};

/// The most letters korvane reads, and so the most a sheet holds: codes 0 to 255.
inline constexpr std::size_t mostSheetLetters = static_cast<std::size_t>(mostLetters);

/// The font of a sheet (fonts::readSheet), as every job of korvane-pfn hands it on.
PixelFont pixelFontOf(fonts::SheetFont sheet);

/// The letter of 16 packed bytes (a CPF letter, or a console font's glyph of whole-byte rows):
/// one pixel character a bit, the most significant bit first.
std::string letterOfBytes(std::string_view bytes);

}  // namespace korvane::pfn
