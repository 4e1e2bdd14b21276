#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::images {

/// The most pixels an image read may hold: korvane-view's sheet of 257 letters at the largest
/// scale holds about 30 million; a small file that unpacks to more is refused before its pixels
/// are read, so that reading one keeps within 64 MiB.
inline constexpr std::size_t mostImagePixels = std::size_t{48} << 20;

/// An image as the tools read it: each pixel's luminance, 0 to 255, row after row, a
/// transparent pixel (opacity under half) white, and the text of its text chunks by keyword
/// (the first of each).
struct GreyImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint8_t> pixels;
  std::map<std::string, std::string> texts;

  std::size_t count() const { return width * height; }
  std::uint8_t grey(std::size_t i) const { return pixels[i]; }
  std::uint8_t greyAt(std::size_t x, std::size_t y) const { return grey(y * width + x); }
};

/// The PNG image of a file's content, read by libpng: any colour type and depth, its colours
/// made luminance by the standard weights. Content that is no PNG libpng reads whole, or an image
/// of more than mostImagePixels, raises a ToolFailure naming the file.
GreyImage readPngImage(std::string_view content, std::string_view name);

}  // namespace korvane::images
