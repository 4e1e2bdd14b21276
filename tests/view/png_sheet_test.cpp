/*
 * Checks the sheet writer by a round trip: letters with known bits go through sheetImage and
 * writePng, libpng reads the file back, and expectSheet works out from the letters and the cell
 * geometry which palette colour each pixel must have. The palette and colour names come from the
 * code under test, while the positions are calculated again here. A second test gives input that
 * must end in a ViewFailure and compares its message.
 */
#include "view/png_sheet.h"

#include <gtest/gtest.h>
#include <png.h>

#include "view/view_failure.h"
#include "view_runner.h"

namespace korvane::view {
namespace {

// An image read back, in 8-bit RGB, row after row from the top, three bytes a pixel.
struct RgbImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<std::uint8_t> pixels;
};

// A PNG file read back with libpng, as 8-bit RGB.
RgbImage readPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Zero means failure, with the reason in png.message. The empty image returned then fails the
  // size checks in expectSheet.
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    ADD_FAILURE() << "not a PNG: " << png.message;
    return {};
  }
  // The format must be set between the two libpng calls: the first fills in the file's own format,
  // and both PNG_IMAGE_SIZE and the conversion to RGB depend on this one.
  png.format = PNG_FORMAT_RGB;
  RgbImage image{png.width, png.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
  if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "unreadable PNG: " << png.message;
  }
  return image;
}

Rgb pixelAt(const RgbImage& image, std::size_t x, std::size_t y) {
  // Rows are packed without padding, so in an image 10 pixels wide the pixel at 2,1 starts at byte
  // 3 * (1 * 10 + 2) = 36.
  const std::uint8_t* pixel = image.pixels.data() + 3 * (y * image.width + x);
  return {pixel[0], pixel[1], pixel[2]};
}

// What every pixel of the image must be: each letter's pixels k x k in its cell, 16 cells to a
// row, the grid between them and behind the places after the last letter.
void expectSheet(const RgbImage& image, const std::vector<ViewLetter>& letters, std::size_t k) {
  const std::size_t columns = std::min<std::size_t>(letters.size(), 16);
  // Rounded up: 257 letters in 16 columns give 272 / 16 = 17 rows. The list must not be empty, or
  // this divides by zero.
  const std::size_t rows = (letters.size() + columns - 1) / columns;
  // Grid lines lie between cells but not at the outer edge, hence the - 1: 16 columns at k = 1 are
  // 16 * 9 - 1 = 143 pixels wide.
  ASSERT_EQ(image.width, columns * (8 * k + 1) - 1);
  ASSERT_EQ(image.height, rows * (16 * k + 1) - 1);
  std::size_t wrong = 0;
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      const std::size_t cellX = x % (8 * k + 1);
      const std::size_t cellY = y % (16 * k + 1);
      const std::size_t index = y / (16 * k + 1) * columns + x / (8 * k + 1);
      SheetColour expected = gridLine;
      if (cellX < 8 * k && cellY < 16 * k && index < letters.size()) {
        const ViewLetter& letter = letters[index];
        expected = !letter.refusal.empty()                       ? refusedLetter
                   : pixelSet(letter.rows, cellY / k, cellX / k) ? setPixel
                                                                 : clearPixel;
      }
      // Each wrong pixel is counted, but only the first four are reported.
      if (!(pixelAt(image, x, y) == sheetPalette[expected]) && ++wrong < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " of letter " << index;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
}

std::vector<ViewLetter> mixedLetters(std::size_t count) {
  std::vector<ViewLetter> letters(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t row = 0; row < 16; ++row) {
      letters[i].rows[row] = static_cast<std::uint8_t>(i * 37 + row * 11 + (row & i));
    }
  }
  return letters;
}

TEST(PngSheet, TheImageReadBackHoldsExactlyTheLettersBits) {
  testing::ScratchDir dir;
  // The 257th letter opens a 17th row, whose other fifteen places must show the grid colour.
  std::vector<ViewLetter> letters = mixedLetters(257);
  letters[3].refusal = "refused";
  for (std::size_t k : {std::size_t{1}, std::size_t{3}}) {
    writePng(dir / "sheet.png", sheetImage(letters, static_cast<int>(k)));
    expectSheet(readPng(dir / "sheet.png"), letters, k);
  }
  // Fewer than a row: the image is as wide as the letters.
  const std::vector<ViewLetter> few = mixedLetters(5);
  writePng(dir / "few.png", sheetImage(few, 2));
  expectSheet(readPng(dir / "few.png"), few, 2);
}

TEST(PngSheet, WhatCannotBeDrawnOrWrittenIsAFailureNamingTheCause) {
  testing::ScratchDir dir;
  const struct {
    std::filesystem::path name;
    std::vector<ViewLetter> letters;
    std::string message;
  } cases[] = {
      {dir / "no-such-dir" / "a.png", mixedLetters(1),
       (dir / "no-such-dir" / "a.png").string() + ": No such file or directory"},
      {dir.path(), mixedLetters(1), dir.path().string() + ": Is a directory"},
      {"/dev/full", mixedLetters(1), "/dev/full: No space left on device"},
      {dir / "none.png", {}, "no letters to draw: the file holds its header only"},
  };
  for (const auto& c : cases) {
    try {
      // The image is made before writePng is entered, so the case without letters fails before a
      // file can be created.
      writePng(c.name, sheetImage(c.letters, 1));
      ADD_FAILURE() << "written: " << c.name;
    } catch (const ViewFailure& failure) {
      EXPECT_EQ(failure.message, c.message);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));
}

}  // namespace
}  // namespace korvane::view
