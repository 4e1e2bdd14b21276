#include "view/png/png_sheet.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include "conversion/font_layouts.h"
#include "toolkit/failures/tool_failure.h"
#include "view/view_runner.h"

namespace korvane::view {
namespace {

using testing::cpfFont;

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
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    ADD_FAILURE() << "not a PNG: " << png.message;
    return {};
  }
  png.format = PNG_FORMAT_RGB;
  RgbImage image{png.width, png.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
  if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
    ADD_FAILURE() << "unreadable PNG: " << png.message;
  }
  return image;
}

Rgb pixelAt(const RgbImage& image, std::size_t x, std::size_t y) {
  const std::uint8_t* pixel = image.pixels.data() + 3 * (y * image.width + x);
  return {pixel[0], pixel[1], pixel[2]};
}

// What a pixel of a label is: a digit's pixel k x k, one digit every 4k pixels.
bool labelled(std::size_t value, std::size_t digits, std::size_t x, std::size_t y, std::size_t k) {
  const std::size_t d = x / (4 * k);
  const std::size_t px = x / k % 4;
  if (d >= digits || px >= 3 || y / k >= 5) return false;
  return digitPixel(static_cast<unsigned>(value >> (4 * (digits - 1 - d)) & 0xF), px, y / k);
}

// What every pixel of the image must be, worked out afresh: the margins with their labels,
// each letter's pixels k x k in its cell, 16 cells to a row, the grid between them and behind
// the places after the last letter.
void expectSheet(const RgbImage& image, const std::vector<ViewLetter>& letters, std::size_t first,
                 std::size_t k, std::size_t digits) {
  const std::size_t columns = std::min<std::size_t>(letters.size(), 16);
  const std::size_t rows = (letters.size() + columns - 1) / columns;
  const std::size_t left = k * (1 + 4 * digits);
  const std::size_t top = 7 * k;
  ASSERT_EQ(image.width, left + columns * (8 * k + 1) - 1);
  ASSERT_EQ(image.height, top + rows * (16 * k + 1) - 1);
  std::size_t wrong = 0;
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      SheetColour expected = gridLine;
      if (y < top) {
        const std::size_t column = x < left ? 0 : (x - left) / (8 * k + 1);
        const std::size_t at = left + column * (8 * k + 1) + (8 * k - 3 * k) / 2;
        if (x >= at && y >= k && labelled(column, 1, x - at, y - k, k)) expected = setPixel;
      } else if (x < left) {
        const std::size_t row = (y - top) / (16 * k + 1);
        const std::size_t inRow = (y - top) % (16 * k + 1);
        if (x >= k && inRow >= k && labelled(first + row * columns, digits, x - k, inRow - k, k)) {
          expected = setPixel;
        }
      } else {
        const std::size_t cellX = (x - left) % (8 * k + 1);
        const std::size_t cellY = (y - top) % (16 * k + 1);
        const std::size_t index = (y - top) / (16 * k + 1) * columns + (x - left) / (8 * k + 1);
        if (cellX < 8 * k && cellY < 16 * k && index < letters.size()) {
          const ViewLetter& letter = letters[index];
          expected = !letter.refusal.empty()                       ? refusedLetter
                     : pixelSet(letter.rows, cellY / k, cellX / k) ? setPixel
                                                                   : clearPixel;
        }
      }
      if (!(pixelAt(image, x, y) == sheetPalette[expected]) && ++wrong < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
}

std::vector<LetterBitmap> mixedLetters(std::size_t count) {
  std::vector<LetterBitmap> letters(count);
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t row = 0; row < 16; ++row) {
      letters[i][row] = static_cast<std::uint8_t>(i * 37 + row * 11 + (row & i));
    }
  }
  return letters;
}

TEST(PngSheet, TheImageReadBackHoldsExactlyTheLettersBitsAndTheLabels) {
  testing::ScratchDir dir;
  const FontFile file = FontFile::inMemory("f", cpfFont(mixedLetters(257)));
  const ViewFont font = ViewFont::load(file, FontKind::cpf);
  const std::vector<ViewLetter> letters = font.letters(0, 257);
  for (int k : {1, 3}) {
    writePng(dir / "sheet.png", font, {0, 256}, k);
    expectSheet(readPng(dir / "sheet.png"), letters, 0, static_cast<std::size_t>(k), 3);
  }
  // A range: the rows are labelled from its first letter; fewer than a row make a narrow image.
  writePng(dir / "range.png", font, {0x41, 0x5A}, 2);
  expectSheet(readPng(dir / "range.png"), font.letters(0x41, 26), 0x41, 2, 2);
  writePng(dir / "few.png", font, {3, 7}, 1);
  expectSheet(readPng(dir / "few.png"), font.letters(3, 5), 3, 1, 2);

  // A refused PFN letter is a pale cell.
  std::string pfn = testing::pfnFont(mixedLetters(3));
  pfn[layout::pfnLetterOffset(1) + 5] = '%';
  const FontFile pfnFile = FontFile::inMemory("p", pfn);
  const ViewFont refused = ViewFont::load(pfnFile, FontKind::pfn);
  writePng(dir / "refused.png", refused, {0, 2}, 2);
  expectSheet(readPng(dir / "refused.png"), refused.letters(0, 3), 0, 2, 2);
}

TEST(PngSheet, EachLettersCharacterIsLabelledUnderItsCellItsHighByteOverItsLow) {
  for (const std::size_t k : {1u, 2u}) {
    const SheetGeometry g = sheetGeometry(0, 3, static_cast<int>(k), U'\U0001F600');
    ASSERT_EQ(g.characterLines, 3u);
    ASSERT_EQ(g.stripHeight(), k * 19);
    EXPECT_EQ(g.height, g.top + 16 * k + g.stripHeight());
    const std::vector<std::optional<char32_t>> characters = {U'\u263A', std::nullopt,
                                                             U'\U0001F600'};
    const std::vector<std::uint8_t> band = sheetBand(g, 1, std::vector<ViewLetter>(3), characters);
    ASSERT_EQ(band.size(), g.width * (16 * k + g.stripHeight()));
    // Each line: two digits of 3 x 5 pixels, k x k, one pixel apart, centred under the cell.
    const std::size_t values[3][3] = {{0x00, 0x26, 0x3A}, {}, {0x01, 0xF6, 0x00}};
    std::size_t wrong = 0;
    for (std::size_t cell = 0; cell < 3; ++cell) {
      const std::size_t at = g.cellLeft(cell) + k / 2;
      for (std::size_t y = 16 * k; y < 16 * k + g.stripHeight(); ++y) {
        for (std::size_t x = g.cellLeft(cell); x < g.cellLeft(cell) + 8 * k; ++x) {
          const std::size_t inStrip = y - 16 * k - k;
          const std::size_t line = inStrip / (6 * k);
          const bool set = characters[cell] && y >= 17 * k && x >= at && line < 3 &&
                           labelled(values[cell][line], 2, x - at, inStrip % (6 * k), k);
          if (band[y * g.width + x] != (set ? setPixel : gridLine) && ++wrong < 5) {
            ADD_FAILURE() << "k " << k << ", cell " << cell << ", pixel " << x << "," << y;
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0u);
  }
  // Characters of the first plane take two lines; letters without one, none.
  EXPECT_EQ(sheetGeometry(0, 3, 1, U'\uFFFD').characterLines, 2u);
  EXPECT_EQ(sheetGeometry(0, 3, 1).stripHeight(), 0u);
}

void expectFailure(const std::filesystem::path& name, const ViewFont& font, LetterRange range,
                   int scale, const std::string& message) {
  try {
    writePng(name, font, range, scale);
    ADD_FAILURE() << "written: " << name;
  } catch (const toolkit::ToolFailure& failure) {
    EXPECT_EQ(failure.message, message);
  }
}

TEST(PngSheet, WhatCannotBeDrawnOrWrittenIsAFailureNamingTheCause) {
  testing::ScratchDir dir;
  const FontFile one = FontFile::inMemory("f", cpfFont(mixedLetters(1)));
  const ViewFont font = ViewFont::load(one, FontKind::cpf);
  expectFailure(dir / "no-such-dir" / "a.png", font, {0, 0}, 1,
                (dir / "no-such-dir" / "a.png").string() + ": No such file or directory");
  expectFailure(dir.path(), font, {0, 0}, 1, dir.path().string() + ": Is a directory");
  expectFailure("/dev/full", font, {0, 0}, 1, "/dev/full: No space left on device");

  const FontFile header = FontFile::inMemory("h", testing::testHeader);
  expectFailure(dir / "none.png", ViewFont::load(header, FontKind::cpf), {0, 0}, 1,
                "no letters to draw: the file holds its header only");
  EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));

  // At scale 16 a row of letters is 257 pixels high, and the top margin 112: 3,890 rows fit in
  // the 1,000,000 pixels a side that PNG readers take, 3,891 do not, and are refused before
  // anything is written.
  const FontFile large =
      FontFile::inMemory("l", testing::testHeader + std::string(62241 * 16, 'x'));
  const ViewFont big = ViewFont::load(large, FontKind::cpf);
  EXPECT_EQ(sheetGeometry(0, 3890 * 16, 16).height, 999841u);
  expectFailure(dir / "big.png", big, {0, 62240}, 16,
                (dir / "big.png").string() +
                    ": an image of 2335 x 1000098 pixels is beyond the 1000000 pixels a side that "
                    "PNG readers take: ask for fewer letters with --letter, or a smaller --scale");
  EXPECT_FALSE(std::filesystem::exists(dir / "big.png"));
}

TEST(PngSheet, AFailedWriteLeavesTheOldImageAsItWas) {
  testing::ScratchDir dir;
  std::filesystem::create_directory(dir / "small");
  if (mount("tmpfs", (dir / "small").c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
  }
  const auto image = dir / "small" / "sheet.png";
  const FontFile small = FontFile::inMemory("s", cpfFont(mixedLetters(2)));
  writePng(image, ViewFont::load(small, FontKind::cpf), {0, 1}, 1);
  const std::string old = testing::readFile(image);
  // 4,000 varied letters at scale 16 compress to far more than the 64 KiB the disk holds.
  const FontFile large = FontFile::inMemory("l", cpfFont(mixedLetters(4000)));
  expectFailure(image, ViewFont::load(large, FontKind::cpf), {0, 3999}, 16,
                image.string() + ": No space left on device");
  EXPECT_EQ(testing::readFile(image), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "small"),
                          std::filesystem::directory_iterator()),
            1);  // nothing left beside it
  umount((dir / "small").c_str());
}

}  // namespace
}  // namespace korvane::view
