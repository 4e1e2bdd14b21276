#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "view/view_font.h"

namespace korvane::view {

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
static_assert(sizeof(Rgb) == 3, "a palette is written as three bytes a colour");

// The image's four colours, by their place in its palette.
enum SheetColour : std::uint8_t { setPixel, clearPixel, gridLine, refusedLetter };
inline constexpr std::array<Rgb, 4> sheetPalette{{
    {0, 0, 0},        // a set pixel
    {255, 255, 255},  // a clear pixel
    {128, 128, 128},  // the lines between letters, and the places after the last letter
    {255, 176, 176},  // a letter korvane would refuse to pack
}};

// An image of the palette's colours, row after row from the top, one byte a pixel.
struct SheetImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint8_t> colours;
};

// The sheet as an image: 16 letters to a row (fewer when there are fewer), each letter's pixel
// `scale` x `scale`, one grid pixel between two letters. A font without letters has no image:
// that raises a ViewFailure.
SheetImage sheetImage(const std::vector<ViewLetter>& letters, int scale);

// Writes the image as a PNG file named `name`, replacing what it held. A file that cannot be
// written raises a ViewFailure naming it and the cause.
void writePng(const std::string& name, const SheetImage& image);

}  // namespace korvane::view
