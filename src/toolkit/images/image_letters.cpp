#include "toolkit/images/image_letters.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/images/sheet_geometry.h"

namespace korvane::images {

namespace {

constexpr std::size_t letterPixels = 128;
constexpr std::size_t mostLetters = 256;

[[noreturn]] void refuse(std::string_view name, const std::string& cause) {
  toolkit::fail(toolkit::printableText(name) + ": " + cause);
}

std::string sizeText(std::size_t width, std::size_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// Dark is set: under half of the luminance (a transparent pixel is read white).
bool dark(const GreyImage& image, std::size_t x, std::size_t y) { return image.greyAt(x, y) < 128; }

// Whether a pixel is neither black nor white: anti-aliased, or drawn in greys.
bool between(const GreyImage& image, std::size_t x, std::size_t y) {
  return image.greyAt(x, y) != 0 && image.greyAt(x, y) != 255;
}

// The letter whose cell's top left corner is at x, y: each of its pixels the middle one of its
// `scale` x `scale` in the image. The cell's pixels between black and white are counted in
// `greys`.
std::string letterAt(const GreyImage& image, std::size_t x, std::size_t y, std::size_t width,
                     std::size_t scale, std::size_t& greys) {
  std::string letter;
  const std::size_t height = letterPixels / width;
  for (std::size_t row = 0; row < height * scale; ++row) {
    for (std::size_t column = 0; column < width * scale; ++column) {
      if (between(image, x + column, y + row)) ++greys;
    }
  }
  for (std::size_t row = 0; row < height; ++row) {
    for (std::size_t column = 0; column < width; ++column) {
      letter +=
          dark(image, x + column * scale + scale / 2, y + row * scale + scale / 2) ? '1' : '0';
    }
  }
  return letter;
}

// Refuses an image that holds no drawing of set and clear pixels.
void needADrawing(const GreyImage& image, std::string_view name) {
  bool oneColour = true;
  bool blackOrWhite = false;
  for (std::size_t i = 0; i < image.count(); ++i) {
    oneColour = oneColour && image.grey(i) == image.grey(0);
    if (image.grey(i) == 0 || image.grey(i) == 255) blackOrWhite = true;
  }
  if (oneColour) refuse(name, "an image of one colour, in which no letter is drawn");
  if (!blackOrWhite) {
    refuse(name,
           "an image of greys alone, neither black nor white, which draws no set and clear "
           "pixels");
  }
}

// Whether the numbers of a geometry could be korvane-view's for this image: no more letters
// than a font holds, a cell and each title line within the image. A text that lies is refused
// by them before any letter is made of its first number or a product of them wraps.
bool plausible(const SheetGeometry& g, const GreyImage& image) {
  return g.first <= mostLetters + 1 && g.count <= mostLetters + 1 - g.first &&
         g.scale <= image.width / SheetGeometry::letterWidth &&
         g.scale <= image.height / SheetGeometry::letterHeight && g.titleLines <= image.height &&
         g.titleColumns <= image.width;
}

ImageLetters sheetLetters(const GreyImage& image, std::string_view name, const SheetGeometry& g,
                          std::string_view words) {
  if (!plausible(g, image)) {
    refuse(name,
           "a sheet whose text says a geometry that korvane-view never draws in an image of " +
               sizeText(image.width, image.height) + " pixels: " + toolkit::printableText(words));
  }
  if (g.width != image.width || g.height != image.height) {
    refuse(name, "a sheet whose text says an image of " + sizeText(g.width, g.height) +
                     " pixels, in one of " + sizeText(image.width, image.height));
  }
  ImageLetters read;
  read.sheet = true;
  read.letters.assign(g.first, std::string(letterPixels, '0'));
  for (std::size_t i = 0; i < g.count; ++i) {
    const PixelPoint at = g.cell(i);
    read.letters.push_back(
        letterAt(image, at.x, at.y, SheetGeometry::letterWidth, g.scale, read.greys));
  }
  return read;
}

// Where each run of marks begins, and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::vector<bool>& marks) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t at = 0; at < marks.size(); ++at) {
    if (!marks[at]) continue;
    if (at == 0 || !marks[at - 1]) runs.emplace_back(at, 0);
    ++runs.back().second;
  }
  return runs;
}

// The number a label of `digits` hexadecimal digits at x, y draws, each pixel `scale` x
// `scale`; none where a digit is none of them.
std::optional<std::size_t> labelAt(const GreyImage& image, std::size_t x, std::size_t y,
                                   std::size_t digits, std::size_t scale) {
  std::size_t value = 0;
  for (std::size_t d = 0; d < digits; ++d) {
    std::optional<unsigned> found;
    for (unsigned digit = 0; digit < 16 && !found; ++digit) {
      bool same = true;
      for (std::size_t py = 0; py < SheetGeometry::digitHeight && same; ++py) {
        for (std::size_t px = 0; px < SheetGeometry::digitWidth && same; ++px) {
          const std::size_t at = x + (d * (SheetGeometry::digitWidth + 1) + px) * scale;
          same =
              digitPixel(digit, px, py) == dark(image, at + scale / 2, y + py * scale + scale / 2);
        }
      }
      if (same) found = digit;
    }
    if (!found) return std::nullopt;
    value = value * 16 + *found;
  }
  return value;
}

// A sheet of korvane-view's whose text an image editor dropped, told from the image itself: its
// cells are the rectangles of white and black on its grey ground, 8 x 16 pixels times a whole
// scale, and the first row's label is the number of its first letter. None for an image that
// is no such sheet.
std::optional<ImageLetters> sheetOnGrey(const GreyImage& image) {
  constexpr std::uint8_t ground = 128;
  if (image.width == 0 || image.greyAt(0, 0) != ground) return std::nullopt;
  std::vector<bool> columns(image.width, false);
  std::vector<bool> rows(image.height, false);
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      if (image.greyAt(x, y) == 255) columns[x] = rows[y] = true;
    }
  }
  const auto cellColumns = runsOf(columns);
  const auto cellRows = runsOf(rows);
  if (cellColumns.empty() || cellRows.empty()) return std::nullopt;
  const std::size_t scale = cellColumns.front().second / SheetGeometry::letterWidth;
  const auto sized = [](const auto& runs, std::size_t length) {
    return std::all_of(runs.begin(), runs.end(),
                       [length](const auto& run) { return run.second == length; });
  };
  if (scale == 0 || !sized(cellColumns, SheetGeometry::letterWidth * scale) ||
      !sized(cellRows, SheetGeometry::letterHeight * scale)) {
    return std::nullopt;
  }
  // The rows' labels fill the left margin: a scale, 4 a digit but the last's blank, the gap.
  const std::size_t left = cellColumns.front().first / scale;
  if (left < 6 || (left - 2) % 4 != 0 || left * scale != cellColumns.front().first) {
    return std::nullopt;
  }
  const std::optional<std::size_t> first =
      labelAt(image, scale, cellRows.front().first, (left - 2) / 4, scale);
  if (!first || *first > mostLetters + 1) return std::nullopt;
  ImageLetters read;
  read.sheet = true;
  read.letters.assign(*first, std::string(letterPixels, '0'));
  for (const auto& [y, height] : cellRows) {
    for (const auto& [x, width] : cellColumns) {
      // The places after the last letter are the ground's.
      if (image.greyAt(x, y) == ground) return read;
      read.letters.push_back(letterAt(image, x, y, SheetGeometry::letterWidth, scale, read.greys));
    }
  }
  return read;
}

ImageLetters gridLetters(const GreyImage& image, std::string_view name, const GridLayout& layout) {
  const std::size_t width = layout.letterWidth;
  const std::size_t height = letterPixels / width;
  const std::size_t gap = layout.gap;
  const std::size_t perRow = std::max<std::size_t>(layout.perRow, 1);
  // perRow cells and the gaps between them fill the width: each cell (and one gap) a
  // perRow'th of the width and one gap more.
  const std::size_t pitch = (image.width + gap) / perRow;
  const bool across =
      (image.width + gap) % perRow == 0 && pitch > gap && (pitch - gap) % width == 0;
  const std::size_t scale = across ? (pitch - gap) / width : 0;
  const std::size_t rowPitch = scale * height + gap;
  const bool down = across && (image.height + gap) % rowPitch == 0;
  if (!down) {
    refuse(name, "an image of " + sizeText(image.width, image.height) +
                     " pixels is no grid of whole cells: " + std::to_string(perRow) +
                     " cells a row of " + sizeText(width, height) +
                     " pixels times a whole scale, " + std::to_string(gap) +
                     " pixels between two, do not fill it");
  }
  ImageLetters read;
  const std::size_t rows = (image.height + gap) / rowPitch;
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t column = 0; column < perRow; ++column) {
      read.letters.push_back(
          letterAt(image, column * pitch, row * rowPitch, width, scale, read.greys));
    }
  }
  read.width = width;
  return read;
}

}  // namespace

ImageLetters lettersOfImage(const GreyImage& image, std::string_view name,
                            const GridLayout& layout) {
  needADrawing(image, name);
  const auto text = [&image](const char* keyword) -> std::optional<std::string> {
    const auto found = image.texts.find(keyword);
    if (found == image.texts.end()) return std::nullopt;
    return found->second;
  };
  const std::optional<std::string> geometry = text(geometryKeyword);
  const std::optional<SheetGeometry> g =
      geometry ? geometryOfWords(*geometry) : std::optional<SheetGeometry>();
  std::optional<ImageLetters> onGrey = g ? std::nullopt : sheetOnGrey(image);
  ImageLetters read = g        ? sheetLetters(image, name, *g, *geometry)
                      : onGrey ? std::move(*onGrey)
                               : gridLetters(image, name, layout);
  if (onGrey) {
    read.notes.push_back(
        "no geometry in the image's text: its letters read from the cells on "
        "its grey ground, as korvane-view draws a sheet");
  }
  if (const std::optional<std::string> header = text(headerKeyword)) {
    read.header = toolkit::bytesOfHexText(*header);
  }
  read.codePage = text(codePageKeyword);
  if (read.greys > 0) {
    read.notes.push_back(std::to_string(read.greys) + (read.greys == 1 ? " pixel" : " pixels") +
                         " between black and white, read as set where darker than half");
  }
  // Empty letters past the 256th hold nothing to leave out: the one korvane adds to a CPF, say.
  while (read.letters.size() > mostLetters &&
         read.letters.back() == std::string(letterPixels, '0')) {
    read.letters.pop_back();
  }
  if (read.letters.size() > mostLetters) {
    const std::size_t past = read.letters.size() - mostLetters;
    read.letters.resize(mostLetters);
    read.leftOut = true;
    read.notes.push_back(std::to_string(past) + (past == 1 ? " letter" : " letters") +
                         " after the 256th left out, which korvane does not read");
  }
  return read;
}

}  // namespace korvane::images
