/*
 * Draws a range of a font's letters as a labelled sheet of four palette colours and writes it as a
 * PNG. writePng settles the geometry and the texts first, then goes through the image band by band
 * from the top. For each band it fetches one row of letters with their characters, has sheetBand
 * paint them into a Band, and hands the pixel rows to PngStream, equal neighbours merged. One
 * SheetGeometry serves the whole image, so the bands' heights fit together. The file is committed
 * last, once the stream is finished.
 */
#include "view/png/png_sheet.h"

#include <algorithm>
#include <cstring>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/written_kind.h"
#include "toolkit/korvane_fonts/message_words.h"
#include "view/png/title_font.h"

namespace korvane::view {

using toolkit::fail;
using toolkit::printableText;

namespace {

constexpr std::size_t digitWidth = SheetGeometry::digitWidth;
constexpr std::size_t digitHeight = SheetGeometry::digitHeight;

// Holds one palette index a pixel, all gridLine at first, so gaps, margins and unused places need
// no painting. Coordinates are the image's, not the band's, and nothing is clipped: a rectangle
// must lie wholly within the band's rows and width.
class Band {
 public:
  // A band of the image from row `top` on.
  Band(std::size_t width, std::size_t top, std::size_t height)
      : width_(width), top_(top), pixels_(width * height, gridLine) {}

  // The rectangle from x, y of the image, in this band.
  void paint(std::size_t x, std::size_t y, std::size_t width, std::size_t height,
             SheetColour colour) {
    for (std::size_t row = y - top_; row < y - top_ + height; ++row) {
      std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(row * width_ + x), width, colour);
    }
  }

  // Copies the `width` pixels from x in row y into the `times` rows under it.
  void repeatRow(std::size_t x, std::size_t y, std::size_t width, std::size_t times) {
    // The copies start one row below y, so times = 0 leaves the band as it is, which is what scale
    // 1 needs.
    const auto from = pixels_.begin() + static_cast<std::ptrdiff_t>((y - top_) * width_ + x);
    for (std::size_t row = 1; row <= times; ++row) {
      std::copy_n(from, width, from + static_cast<std::ptrdiff_t>(row * width_));
    }
  }

  // A number in hexadecimal, `digits` long, its top left corner at `at`, each pixel k x k.
  void label(std::size_t value, std::size_t digits, PixelPoint at, std::size_t k) {
    for (std::size_t d = 0; d < digits; ++d) {
      // Highest digit first: 0x1F with two digits gives 1 (shifted by 4), then F (shifted by 0).
      // Digits above the asked length are dropped.
      const auto digit = static_cast<unsigned>(value >> (4 * (digits - 1 - d)) & 0xF);
      for (std::size_t py = 0; py < digitHeight; ++py) {
        for (std::size_t px = 0; px < digitWidth; ++px) {
          if (digitPixel(digit, px, py)) {
            // The + 1 leaves a blank column between digits, scaled by k like the digits
            // themselves.
            paint(at.x + (d * (digitWidth + 1) + px) * k, at.y + py * k, k, k, setPixel);
          }
        }
      }
    }
  }

  // A line of text from `at`, each pixel k x k, a character every `advance` pixels.
  void text(std::string_view line, PixelPoint at, std::size_t k, std::size_t advance) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      for (std::size_t py = 0; py < SheetGeometry::textHeight; ++py) {
        for (std::size_t px = 0; px < SheetGeometry::textWidth; ++px) {
          if (titlePixel(line[i], px, py)) {
            // advance is already in image pixels, so unlike the spacing in label it is not
            // multiplied by k.
            paint(at.x + i * advance + px * k, at.y + py * k, k, k, setPixel);
          }
        }
      }
    }
  }

  // Gives the buffer away without copying it; the band must not be painted afterwards.
  std::vector<std::uint8_t> take() { return std::move(pixels_); }

 private:
  std::size_t width_;
  std::size_t top_;
  std::vector<std::uint8_t> pixels_;
};

std::string labelsMeaning(std::size_t characterLines) {
  return characterLines == 3 ? "under each letter: its code point, a byte a line, highest first"
                             : "under each letter: its code point, high byte over low";
}

// The highest code point among the range's characters; none where they have none.
std::optional<char32_t> highestCharacter(const ViewFont& font, LetterRange range) {
  std::optional<char32_t> highest;
  // Both ends of the range belong to it, hence the <=.
  for (std::size_t index = range.first; index <= range.last; ++index) {
    if (const std::optional<char32_t> character = font.characterOf(index)) {
      // A character with code point 0 still makes the result non-empty, which keeps it apart from
      // a range without characters.
      highest = std::max(highest.value_or(0), *character);
    }
  }
  return highest;
}

}  // namespace

std::vector<std::string> sheetTitle(const std::string& fileName, const ViewFont& font,
                                    LetterRange range, const std::optional<std::string>& codePage) {
  std::string what = font.described();
  // The code page is mentioned only where font.source is empty, and then its absence is said too.
  if (font.source.empty()) {
    what += codePage ? ", code page " + *codePage : ", no code page named";
  }
  what += ": letters " + letterLabel(range.first) + " to " + letterLabel(range.last) + " of " +
          std::to_string(font.letterCount);
  std::vector<std::string> title = {printableText(fileName, "?"), printableText(what, "?"),
                                    "left: a row's first letter; top: what its column adds (hex)"};
  const std::optional<char32_t> highest = highestCharacter(font, range);
  // A code point above 0xFFFF takes a third byte: 0x1F600 stands as 01, F6, 00. Without any
  // character there are no such labels to explain, and the line is left out.
  if (highest) title.push_back(labelsMeaning(*highest > 0xFFFF ? 3 : 2));
  return title;
}

std::vector<std::uint8_t> sheetBand(const SheetGeometry& g, std::size_t band,
                                    const std::vector<ViewLetter>& letters,
                                    const std::vector<std::optional<char32_t>>& characters,
                                    const std::vector<std::string>& title) {
  const std::size_t k = g.scale;
  if (band == 0) {
    Band margin(g.width, 0, g.top);
    // Title lines beyond those the geometry made room for are dropped.
    for (std::size_t line = 0; line < title.size() && line < g.titleLines; ++line) {
      margin.text(title[line], g.titleLine(line), g.textScale(), g.textAdvance());
    }
    for (std::size_t column = 0; column < g.columns; ++column) {
      margin.label(column, 1, g.columnLabel(column), k);
    }
    return margin.take();
  }
  const std::size_t row = band - 1;
  const std::size_t top = g.cellTop(row);
  // A band reaches down to the next row's top, and the last one to the image's end, so the bands
  // leave no row out and repeat none.
  const std::size_t bottom = row + 1 < g.rows ? g.cellTop(row + 1) : g.height;
  Band cells(g.width, top, bottom - top);
  // With first 0x20 and 16 columns, row 2 is labelled 0x40.
  cells.label(g.first + row * g.columns, g.labelDigits, g.rowLabel(row), k);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const ViewLetter& letter = letters[i];
    // Counts from the first letter drawn, not from the font's first letter.
    const std::size_t index = row * g.columns + i;
    const PixelPoint at = g.cell(index);
    // characters may be shorter than letters, or empty as by default, so its size is checked
    // before it is indexed.
    if (g.characterLines > 0 && i < characters.size() && characters[i]) {
      for (std::size_t line = 0; line < g.characterLines; ++line) {
        const std::size_t byte = *characters[i] >> (8 * (g.characterLines - 1 - line)) & 0xFF;
        cells.label(byte, 2, g.characterLabel(index, line), k);
      }
    }
    // The refused letter's cell is one flat colour and its rows are not read. Its character's
    // labels are painted before this, so they stay.
    if (!letter.refusal.empty()) {
      cells.paint(at.x, at.y, g.cellWidth(), g.cellHeight(), refusedLetter);
      continue;
    }
    for (std::size_t y = 0; y < letterRows; ++y) {
      for (std::size_t column = 0; column < letterColumns; ++column) {
        // Clear pixels are painted too, since the band starts out as gridLine. Only the top image
        // row of each letter row is painted here; repeatRow fills the k - 1 below it.
        cells.paint(at.x + column * k, at.y + y * k, k, 1,
                    pixelSet(letter.rows, y, column) ? setPixel : clearPixel);
      }
      cells.repeatRow(at.x, at.y + y * k, g.cellWidth(), k - 1);
    }
  }
  return cells.take();
}

void writePng(const std::string& name, const ViewFont& font, LetterRange range, int scale,
              const std::vector<std::string>& title) {
  if (font.letterCount == 0) fail("no letters to draw: the file holds its header only");
  const std::optional<char32_t> highest = highestCharacter(font, range);
  // scale must be at least 1 here: it becomes an unsigned factor, and sheetBand takes k - 1 of it.
  const SheetGeometry g =
      sheetGeometry(range.first, range.count(), static_cast<std::size_t>(scale), highest, title);
  if (g.width > mostPngSide || g.height > mostPngSide) {
    fail(printableText(name) + ": an image of " + std::to_string(g.width) + " x " +
         std::to_string(g.height) + " pixels is beyond the " + std::to_string(mostPngSide) +
         " pixels a side that PNG readers take: ask for fewer letters with --letter, or a "
         "smaller --scale");
  }
  std::string titleText;
  for (const std::string& line : title) titleText += (titleText.empty() ? "" : "\n") + line;
  // What the font needs to come back whole from the image: its header, and what names its
  // letters' characters.
  std::vector<PngText> texts = {{geometryKeyword, geometryWords(g)},
                                {images::headerKeyword, toolkit::hexText(font.header, " ")}};
  if (!font.codePage.empty()) texts.push_back({images::codePageKeyword, font.codePage});
  if (!title.empty()) texts.insert(texts.begin(), {titleKeyword, titleText});
  // Opened only after the size is accepted, and declared before png, which keeps a reference to it
  // and so must go first.
  toolkit::OutputFile file(name, fonts::writtenKind(fonts::FileKind::png));
  PngStream png(file, g.width, g.height, sheetPalette, texts);
  // Runs to g.rows inclusive, as band 0 is the top margin and row r is band r + 1.
  for (std::size_t band = 0; band <= g.rows; ++band) {
    // For letters 0x20 to 0x32 in 16 columns, band 2 starts at 0x30 and the minimum below cuts it
    // to 3 letters.
    const std::size_t from = range.first + (band == 0 ? 0 : (band - 1) * g.columns);
    const std::vector<ViewLetter> letters =
        band == 0 ? std::vector<ViewLetter>()
                  : font.letters(from, std::min(g.columns, range.last + 1 - from));
    std::vector<std::optional<char32_t>> characters;
    for (std::size_t i = 0; i < letters.size(); ++i)
      characters.push_back(font.characterOf(from + i));
    const std::vector<std::uint8_t> pixels = sheetBand(g, band, letters, characters, title);
    // A letter's pixel row stands `scale` times: packed once.
    const std::span<const std::uint8_t> all(pixels);
    for (std::size_t y = 0, alike = 1; y * g.width < pixels.size(); y += alike) {
      const auto row = all.subspan(y * g.width, g.width);
      alike = 1;
      // The row to compare with, y + alike, must lie wholly in the band, hence the + 1. Runs end
      // with the band, even if the next one begins with the same row.
      while ((y + alike + 1) * g.width <= pixels.size() &&
             std::memcmp(row.data(), row.data() + alike * g.width, g.width) == 0) {
        ++alike;
      }
      png.row(row, alike);
    }
  }
  // The image's end has to be in the file before the commit; a failure thrown earlier never
  // reaches it.
  png.finish();
  file.commit();
}

}  // namespace korvane::view
