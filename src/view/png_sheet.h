#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "view/letter_range.h"
#include "view/png_stream.h"
#include "view/view_font.h"

namespace korvane::view {

/// The image's four colours, by their place in its palette.
enum SheetColour : std::uint8_t { setPixel, clearPixel, gridLine, refusedLetter };
inline constexpr std::array<Rgb, 4> sheetPalette{{
    {0, 0, 0},        // a set pixel, and the labels' digits
    {255, 255, 255},  // a clear pixel
    {128, 128, 128},  // the lines between letters, the margins, the places after the last letter
    {255, 176, 176},  // a letter korvane would refuse to pack
}};

/// Where things stand in the image of a sheet: a margin on top with each column's offset in
/// hexadecimal, one on the left with the code of each row's first letter, then the letters up
/// to 16 to a row, each pixel `scale` x `scale`, one grid pixel between two letters.
struct SheetGeometry {
  std::size_t scale = 1;
  std::size_t first = 0;  // the code of the first letter
  std::size_t count = 0;  // the letters
  std::size_t columns = 0, rows = 0;
  std::size_t labelDigits = 2;    // of a row's label
  std::size_t left = 0, top = 0;  // the margins' width and height
  std::size_t width = 0, height = 0;

  std::size_t cellWidth() const { return letterColumns * scale; }
  std::size_t cellHeight() const { return letterRows * scale; }
  std::size_t cellLeft(std::size_t column) const { return left + column * (cellWidth() + 1); }
  std::size_t cellTop(std::size_t row) const { return top + row * (cellHeight() + 1); }
};

SheetGeometry sheetGeometry(std::size_t first, std::size_t count, int scale);

/// Whether the pixel at x, y (0 to 2, 0 to 4) of a label's hexadecimal digit is drawn.
bool digitPixel(unsigned digit, std::size_t x, std::size_t y);

/// The pixels of band `band` of the image, row after row: band 0 the top margin, band r + 1 the
/// letters of row r with the grid line under them; `letters` are that row's.
std::vector<std::uint8_t> sheetBand(const SheetGeometry& geometry, std::size_t band,
                                    const std::vector<ViewLetter>& letters);

/// Writes the letters of the range as a PNG file named `name`, a band at a time; the old file
/// stays as it was unless the whole image is written. A font without letters, an image beyond
/// mostPngSide or a file that cannot be written raises a ViewFailure.
void writePng(const std::string& name, const ViewFont& font, LetterRange range, int scale);

}  // namespace korvane::view
