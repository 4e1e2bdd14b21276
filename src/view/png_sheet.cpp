/*
 * Draws letters into one in-memory image of palette indices and writes it as a PNG file through
 * libpng's simplified interface. sheetImage lays the letters out in rows and fills a SheetImage;
 * writePng takes that image, encodes it with sheetPalette and reports a failure of the encoding or
 * of the file only after closing the file.
 */
#include "view/png_sheet.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "view/printable_text.h"
#include "view/sheet_layout.h"
#include "view/view_failure.h"

namespace korvane::view {
namespace {

void paint(SheetImage& image, std::size_t x, std::size_t y, std::size_t width, std::size_t height,
           SheetColour colour) {
  for (std::size_t row = y; row < y + height; ++row) {
    std::fill_n(image.colours.begin() + static_cast<std::ptrdiff_t>(row * image.width + x), width,
                colour);
  }
}

}  // namespace

SheetImage sheetImage(const std::vector<ViewLetter>& letters, int scale) {
  // Also keeps columns above zero for the division below.
  if (letters.empty()) fail("no letters to draw: the file holds its header only");
  const auto k = static_cast<std::size_t>(scale);
  const std::size_t columns = std::min(letters.size(), mostLettersPerRow);
  const std::size_t rows = (letters.size() + columns - 1) / columns;
  const std::size_t cellWidth = letterColumns * k;
  const std::size_t cellHeight = letterRows * k;
  SheetImage image;
  // Each cell brings one grid line, and the one after the last cell is dropped: 2 cells of 8
  // pixels take 2 * 9 - 1 = 17.
  image.width = columns * (cellWidth + 1) - 1;
  image.height = rows * (cellHeight + 1) - 1;
  // Starting from gridLine leaves the lines between cells and the places after the last letter
  // already drawn.
  image.colours.assign(image.width * image.height, gridLine);

  for (std::size_t index = 0; index < letters.size(); ++index) {
    const ViewLetter& letter = letters[index];
    // With 16 columns, index 17 lands in column 1 of row 1.
    const std::size_t left = index % columns * (cellWidth + 1);
    const std::size_t top = index / columns * (cellHeight + 1);
    if (!letter.refusal.empty()) {
      paint(image, left, top, cellWidth, cellHeight, refusedLetter);
      continue;
    }
    for (std::size_t row = 0; row < letterRows; ++row) {
      for (std::size_t column = 0; column < letterColumns; ++column) {
        paint(image, left + column * k, top + row * k, k, k,
              pixelSet(letter.rows, row, column) ? setPixel : clearPixel);
      }
    }
  }
  return image;
}

void writePng(const std::string& name, const SheetImage& image) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) fail(printableText(name) + ": " + std::strerror(errno));
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // With a palette of four colours the image is written at two bits a pixel: a quarter of the
  // bytes to compress of one byte a pixel, a twelfth of RGB.
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = sheetPalette.size();
  // The stride counts components, here one index byte a pixel; being positive, it puts the top row
  // first.
  const auto stride = static_cast<png_int_32>(image.width);
  const bool written = png_image_write_to_stdio(&png, file, 0, image.colours.data(), stride,
                                                sheetPalette.data()) != 0;
  const std::string cause = written ? std::string() : std::string(png.message);
  png_image_free(&png);
  // Cleared so that a value found below comes from the flush; a stream error that left no errno is
  // reported as EIO.
  errno = 0;
  int failure = 0;
  if (std::fflush(file) != 0 || std::ferror(file)) failure = errno != 0 ? errno : EIO;
  // The file is closed whatever happened before, and an earlier failure is kept over one from
  // closing.
  if (std::fclose(file) != 0 && failure == 0) failure = errno;
  if (!written) fail(printableText(name) + ": " + cause);
  if (failure != 0) fail(printableText(name) + ": " + std::strerror(failure));
}

}  // namespace korvane::view
