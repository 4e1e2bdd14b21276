#include "view/png/png_sheet.h"

#include <algorithm>
#include <cstring>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/written_kind.h"
#include "view/drawing/sheet_layout.h"

namespace korvane::view {

using toolkit::fail;
using toolkit::printableText;

namespace {

// The hexadecimal digits of the labels, 3 pixels by 5, each row's 3 bits left to right.
// clang-format off
constexpr std::array<std::array<std::uint8_t, 5>, 16> digitShapes{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6},
    {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 7, 4, 7}, {7, 4, 7, 4, 4},
}};
// clang-format on
constexpr std::size_t digitWidth = 3;
constexpr std::size_t digitHeight = 5;

class Band {
 public:
  Band(std::size_t width, std::size_t height) : width_(width), pixels_(width * height, gridLine) {}

  void paint(std::size_t x, std::size_t y, std::size_t width, std::size_t height,
             SheetColour colour) {
    for (std::size_t row = y; row < y + height; ++row) {
      std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row * width_ + x), width, colour);
    }
  }

  // Copies the `width` pixels from x in row y into the `times` rows under it.
  void repeatRow(std::size_t x, std::size_t y, std::size_t width, std::size_t times) {
    const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>(y * width_ + x);
    for (std::size_t row = 1; row <= times; ++row) {
      std::copy_n(from, width, from + static_cast<std::ptrdiff_t>(row * width_));
    }
  }

  // A number in hexadecimal, `digits` long, its top left corner at x, y, each pixel k x k.
  void label(std::size_t value, std::size_t digits, std::size_t x, std::size_t y, std::size_t k) {
    for (std::size_t d = 0; d < digits; ++d) {
      const auto digit = static_cast<unsigned>(value >> (4 * (digits - 1 - d)) & 0xF);
      for (std::size_t py = 0; py < digitHeight; ++py) {
        for (std::size_t px = 0; px < digitWidth; ++px) {
          if (digitPixel(digit, px, py)) paint(x + (d * 4 + px) * k, y + py * k, k, k, setPixel);
        }
      }
    }
  }

  std::vector<std::uint8_t> take() { return std::move(pixels_); }

 private:
  std::size_t width_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

bool digitPixel(unsigned digit, std::size_t x, std::size_t y) {
  return (digitShapes.at(digit).at(y) >> (digitWidth - 1 - x) & 1) != 0;
}

SheetGeometry sheetGeometry(std::size_t first, std::size_t count, int scale,
                            std::optional<char32_t> highestCharacter) {
  SheetGeometry g;
  if (highestCharacter) g.characterLines = *highestCharacter > 0xFFFF ? 3 : 2;
  g.scale = static_cast<std::size_t>(scale);
  g.first = first;
  g.count = count;
  g.columns = std::min(count, mostLettersPerRow);
  g.rows = g.columns == 0 ? 0 : (count + g.columns - 1) / g.columns;
  const std::size_t lastLabel = first + (g.rows == 0 ? 0 : (g.rows - 1) * g.columns);
  while (lastLabel >> (4 * g.labelDigits) != 0) ++g.labelDigits;
  // A digit is 3 pixels wide and 5 high, with one pixel around it, all scaled.
  g.left = g.scale * (1 + 4 * g.labelDigits);
  g.top = g.scale * (digitHeight + 2);
  g.width = g.cellLeft(g.columns) - 1;
  g.height = g.cellTop(g.rows) - 1;
  return g;
}

std::vector<std::uint8_t> sheetBand(const SheetGeometry& g, std::size_t band,
                                    const std::vector<ViewLetter>& letters,
                                    const std::vector<std::optional<char32_t>>& characters) {
  const std::size_t k = g.scale;
  if (band == 0) {
    Band margin(g.width, g.top);
    for (std::size_t column = 0; column < g.columns; ++column) {
      margin.label(column, 1, g.cellLeft(column) + (g.cellWidth() - digitWidth * k) / 2, k, k);
    }
    return margin.take();
  }
  const std::size_t row = band - 1;
  const std::size_t height = g.cellHeight() + g.stripHeight() + (row + 1 < g.rows ? 1 : 0);
  Band cells(g.width, height);
  cells.label(g.first + row * g.columns, g.labelDigits, k, k, k);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const ViewLetter& letter = letters[i];
    const std::size_t x = g.cellLeft(i);
    if (g.characterLines > 0 && i < characters.size() && characters[i]) {
      // Two digits a line, centred under the cell, the code point's high byte first.
      const std::size_t at = x + (g.cellWidth() - (2 * digitWidth + 1) * k) / 2;
      for (std::size_t line = 0; line < g.characterLines; ++line) {
        const std::size_t byte = *characters[i] >> (8 * (g.characterLines - 1 - line)) & 0xFF;
        cells.label(byte, 2, at, g.cellHeight() + k + line * (digitHeight + 1) * k, k);
      }
    }
    if (!letter.refusal.empty()) {
      cells.paint(x, 0, g.cellWidth(), g.cellHeight(), refusedLetter);
      continue;
    }
    for (std::size_t y = 0; y < letterRows; ++y) {
      for (std::size_t column = 0; column < letterColumns; ++column) {
        cells.paint(x + column * k, y * k, k, 1,
                    pixelSet(letter.rows, y, column) ? setPixel : clearPixel);
      }
      cells.repeatRow(x, y * k, g.cellWidth(), k - 1);
    }
  }
  return cells.take();
}

void writePng(const std::string& name, const ViewFont& font, LetterRange range, int scale) {
  if (font.letterCount == 0) fail("no letters to draw: the file holds its header only");
  std::optional<char32_t> highest;
  for (std::size_t index = range.first; index <= range.last; ++index) {
    if (const std::optional<char32_t> character = font.characterOf(index)) {
      highest = std::max(highest.value_or(0), *character);
    }
  }
  const SheetGeometry g = sheetGeometry(range.first, range.count(), scale, highest);
  if (g.width > mostPngSide || g.height > mostPngSide) {
    fail(printableText(name) + ": an image of " + std::to_string(g.width) + " x " +
         std::to_string(g.height) + " pixels is beyond the " + std::to_string(mostPngSide) +
         " pixels a side that PNG readers take: ask for fewer letters with --letter, or a "
         "smaller --scale");
  }
  toolkit::OutputFile file(name, fonts::writtenKind(fonts::FileKind::png));
  PngStream png(file, g.width, g.height, sheetPalette);
  for (std::size_t band = 0; band <= g.rows; ++band) {
    const std::vector<ViewLetter> letters =
        band == 0 ? std::vector<ViewLetter>()
                  : font.letters(range.first + (band - 1) * g.columns,
                                 std::min(g.columns,
                                          range.last + 1 - (range.first + (band - 1) * g.columns)));
    std::vector<std::optional<char32_t>> characters;
    for (std::size_t i = 0; band > 0 && i < letters.size(); ++i) {
      characters.push_back(font.characterOf(range.first + (band - 1) * g.columns + i));
    }
    const std::vector<std::uint8_t> pixels = sheetBand(g, band, letters, characters);
    // A letter's pixel row stands `scale` times: packed once.
    const std::span<const std::uint8_t> all(pixels);
    for (std::size_t y = 0, alike = 1; y * g.width < pixels.size(); y += alike) {
      const auto row = all.subspan(y * g.width, g.width);
      alike = 1;
      while ((y + alike + 1) * g.width <= pixels.size() &&
             std::memcmp(row.data(), row.data() + alike * g.width, g.width) == 0) {
        ++alike;
      }
      png.row(row, alike);
    }
  }
  png.finish();
  file.commit();
}

}  // namespace korvane::view
