#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "view/drawing/letter_range.h"
#include "view/fonts/view_font.h"
#include "view/png/png_stream.h"

namespace korvane::view {

/// The image's four colours, by their place in its palette.
enum SheetColour : std::uint8_t { setPixel, clearPixel, gridLine, refusedLetter };
inline constexpr std::array<Rgb, 4> sheetPalette{{
    {0, 0, 0},        // a set pixel, and the labels' digits
    {255, 255, 255},  // a clear pixel
    {128, 128, 128},  // the lines between letters, the margins, the places after the last letter
    {255, 176, 176},  // a letter korvane would refuse to pack
}};

/// Where things stand in a sheet's image: margins labelled with the columns' offsets and the rows'
/// first codes, then up to 16 letters a row, pixels `scale` x `scale`, a grid pixel between.
struct SheetGeometry {
  std::size_t scale = 1;
  std::size_t first = 0;  // the code of the first letter
  std::size_t count = 0;  // the letters
  std::size_t columns = 0, rows = 0;
  std::size_t labelDigits = 2;  // of a row's label
  /// The lines of two hexadecimal digits under each letter that label its character's code
  /// point, the high byte over the low: 0 when the letters have no characters, else 2 or 3.
  std::size_t characterLines = 0;
  std::size_t left = 0, top = 0;  // the margins' width and height
  std::size_t width = 0, height = 0;

  std::size_t cellWidth() const { return letterColumns * scale; }
  std::size_t cellHeight() const { return letterRows * scale; }
  /// The strip of the characters' labels under a row of letters.
  std::size_t stripHeight() const {
    return characterLines == 0 ? 0 : scale * (1 + 6 * characterLines);
  }
  std::size_t cellLeft(std::size_t column) const { return left + column * (cellWidth() + 1); }
  std::size_t cellTop(std::size_t row) const {
    return top + row * (cellHeight() + stripHeight() + 1);
  }
};

/// `highestCharacter`: the highest code point among the letters' characters, none when they
/// have none.
SheetGeometry sheetGeometry(std::size_t first, std::size_t count, int scale,
                            std::optional<char32_t> highestCharacter = std::nullopt);

/// Whether the pixel at x, y (0 to 2, 0 to 4) of a label's hexadecimal digit is drawn.
bool digitPixel(unsigned digit, std::size_t x, std::size_t y);

/// The pixels of a band, row after row: band 0 the top margin, band r + 1 the letters of row r
/// (`letters`), the labels of their `characters` under them, and the grid line under those.
std::vector<std::uint8_t> sheetBand(const SheetGeometry& geometry, std::size_t band,
                                    const std::vector<ViewLetter>& letters,
                                    const std::vector<std::optional<char32_t>>& characters = {});

/// Writes the range's letters as the PNG `name`, a band at a time, keeping the old file unless
/// all is written; no letters, too large an image or a failed write raise a ToolFailure.
void writePng(const std::string& name, const ViewFont& font, LetterRange range, int scale);

}  // namespace korvane::view
