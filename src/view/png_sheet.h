#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "view/view_font.h"

namespace korvane::view {

// An image in 8-bit RGB, row after row from the top, three bytes a pixel.
struct RgbImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint8_t> pixels;
};

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb setColour{0, 0, 0};
inline constexpr Rgb clearColour{255, 255, 255};
inline constexpr Rgb gridColour{128, 128, 128};     // the lines between letters, empty places
inline constexpr Rgb refusedColour{255, 176, 176};  // a letter korvane would refuse to pack

// The sheet as an image: 16 letters to a row (fewer when there are fewer), each letter's pixel
// `scale` x `scale`, one grid pixel between two letters. A font without letters has no image:
// that raises a ViewFailure.
RgbImage sheetImage(const std::vector<ViewLetter>& letters, int scale);

// Writes the image as a PNG file named `name`, replacing what it held. A file that cannot be
// written raises a ViewFailure naming it and the cause.
void writePng(const std::string& name, const RgbImage& image);

}  // namespace korvane::view
