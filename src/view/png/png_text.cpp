/*
 * Draws lines of text in a font's letters as a PNG, with the image sized by the longest line. The
 * size is checked before the file is opened; then margin, letter rows and margin are streamed from
 * top to bottom, one pixel row in memory at a time.
 */
#include "view/png/png_text.h"

#include <algorithm>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/written_kind.h"
#include "view/png/png_sheet.h"
#include "view/png/png_stream.h"

namespace korvane::view {

void writeTextPng(const std::string& name, const ViewFont& font, const TextLetters& text,
                  int scale) {
  const auto k = static_cast<std::size_t>(scale);
  std::size_t longest = 0;
  for (const auto& line : text.lines) longest = std::max(longest, line.size());
  // Five letters of 8 columns at scale 2 make (40 + 2) x 2 = 84 pixels. A text without letters is
  // still given one letter's width.
  const std::size_t width = (std::max<std::size_t>(longest, 1) * letterColumns + 2) * k;
  const std::size_t height = (text.lines.size() * letterRows + 2) * k;
  if (width > mostPngSide || height > mostPngSide) {
    toolkit::fail(toolkit::printableText(name) + ": an image of " + std::to_string(width) + " x " +
                  std::to_string(height) + " pixels is beyond the " + std::to_string(mostPngSide) +
                  " pixels a side that PNG readers take: a shorter text, or a smaller --scale");
  }
  toolkit::OutputFile file(name, fonts::writtenKind(fonts::FileKind::png));
  PngStream png(file, width, height, sheetPalette);
  const std::vector<std::uint8_t> blank(width, clearPixel);
  png.row(blank, k);
  for (const auto& line : text.lines) {
    std::vector<ViewLetter> letters;
    // A place without a letter gets zeroed rows, so it stays blank but keeps its width.
    for (const auto& letter : line) letters.push_back(letter ? font.letter(*letter) : ViewLetter{});
    for (std::size_t row = 0; row < letterRows; ++row) {
      std::vector<std::uint8_t> pixels(width, clearPixel);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        for (std::size_t column = 0; column < letterColumns; ++column) {
          if (!pixelSet(letters[i].rows, row, column)) continue;
          // The 1 is the left margin: column 3 of letter 2 at scale 2 starts at (1 + 16 + 3) x 2 =
          // 40.
          const std::size_t x = (1 + i * letterColumns + column) * k;
          std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(x), k, setPixel);
        }
      }
      png.row(pixels, k);
    }
  }
  // This margin brings the rows to the height declared to png.
  png.row(blank, k);
  png.finish();
  file.commit();
}

}  // namespace korvane::view
