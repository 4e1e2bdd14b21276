#include "toolkit/images/image_letters.h"

#include <algorithm>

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

// Dark is set: under half of the luminance, where the pixel is not transparent.
bool dark(const GreyImage& image, std::size_t x, std::size_t y) {
  return image.alphaAt(x, y) >= 128 && image.greyAt(x, y) < 128;
}

// Whether an opaque pixel is neither black nor white: anti-aliased, or drawn in greys.
bool between(const GreyImage& image, std::size_t x, std::size_t y) {
  return image.alphaAt(x, y) >= 128 && image.greyAt(x, y) != 0 && image.greyAt(x, y) != 255;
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

// A header written as hexadecimal bytes ("4B 4F 52"); none for anything else.
std::optional<std::string> bytesOfHex(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    if (at + 2 > text.size()) return std::nullopt;
    unsigned value = 0;
    for (const char ch : text.substr(at, 2)) {
      const auto digit = std::string_view("0123456789ABCDEF")
                             .find(static_cast<char>(ch >= 'a' && ch <= 'f' ? ch - 'a' + 'A' : ch));
      if (digit == std::string_view::npos) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    bytes += static_cast<char>(value);
    at += 2;
  }
  return bytes;
}

// Refuses an image that holds no drawing of set and clear pixels.
void needADrawing(const GreyImage& image, std::string_view name) {
  bool oneColour = true;
  bool blackOrWhite = false;
  for (std::size_t i = 0; i < image.grey.size(); ++i) {
    oneColour = oneColour && image.grey[i] == image.grey[0] && image.alpha[i] == image.alpha[0];
    if (image.alpha[i] >= 128 && (image.grey[i] == 0 || image.grey[i] == 255)) {
      blackOrWhite = true;
    }
  }
  if (oneColour) refuse(name, "an image of one colour, in which no letter is drawn");
  if (!blackOrWhite) {
    refuse(name,
           "an image of greys alone, neither black nor white, which draws no set and clear "
           "pixels");
  }
}

ImageLetters sheetLetters(const GreyImage& image, std::string_view name, const SheetGeometry& g) {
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
  ImageLetters read = g ? sheetLetters(image, name, *g) : gridLetters(image, name, layout);
  if (const std::optional<std::string> header = text(headerKeyword)) {
    read.header = bytesOfHex(*header);
  }
  read.codePage = text(codePageKeyword);
  if (read.greys > 0) {
    read.notes.push_back(std::to_string(read.greys) + (read.greys == 1 ? " pixel" : " pixels") +
                         " between black and white, read as set where darker than half");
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
