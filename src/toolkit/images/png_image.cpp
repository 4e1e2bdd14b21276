#include "toolkit/images/png_image.h"

#include <png.h>

#include <array>
#include <cstring>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::images {

namespace {

// The library reports a failure by a jump back to the call that set it (setjmp), never by an
// exception, which could not pass through its frames; the reading below is guarded so, and the
// failure is raised once the library's structures are gone.
// What the guarded frames use is held here, outside them: a jump back skips their destructors.
struct Reading {
  std::string_view content;
  std::size_t at = 0;
  std::string message;
  std::vector<png_byte> row;  // as libpng gives it, 8 bits of luminance and 8 of opacity a pixel
};

void readBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
  if (reading->content.size() - reading->at < length) png_error(png, "the file ends too soon");
  std::memcpy(data, reading->content.data() + reading->at, length);
  reading->at += length;
}

void libraryError(png_structp png, png_const_charp message) {
  static_cast<Reading*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void libraryWarning(png_structp, png_const_charp) {}

void takeTexts(png_structp png, png_infop info, GreyImage& image) {
  png_textp texts = nullptr;
  const int count = png_get_text(png, info, &texts, nullptr);
  for (int i = 0; i < count; ++i) {
    // International text gives its length apart, and every kind ends its text with a zero.
    const std::size_t length = texts[i].compression >= PNG_ITXT_COMPRESSION_NONE
                                   ? texts[i].itxt_length
                                   : texts[i].text_length;
    image.texts.emplace(texts[i].key, std::string(texts[i].text, length));
  }
}

// A pass of an interlaced image: the pixels from column `left` every `across`, of the rows from
// `top` every `down`.
struct Pass {
  std::size_t left, top, across, down;
};
constexpr std::array<Pass, 7> passes{{{0, 0, 8, 8},
                                      {4, 0, 8, 8},
                                      {0, 4, 4, 8},
                                      {2, 0, 4, 4},
                                      {0, 2, 2, 4},
                                      {1, 0, 2, 2},
                                      {0, 1, 1, 2}}};

// Reads the image into `image`; false, with the library's words in `reading`, on a failure.
bool readInto(Reading& reading, GreyImage& image) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, libraryError, libraryWarning);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  png_infop end = info == nullptr ? nullptr : png_create_info_struct(png);
  if (end == nullptr) {
    reading.message = "out of memory";
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, &end);
    return false;
  }
  png_set_read_fn(png, &reading, readBytes);
  png_set_user_limits(png, 1 << 16, 1 << 16);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (std::size_t{width} * height > mostImagePixels) {
    png_error(png, "more pixels than an image of a font holds");
  }
  // Whatever its kind, each pixel comes as 8 bits of luminance and 8 of opacity, and is kept as
  // one byte: its luminance, or white where it is transparent. An interlaced image's passes are
  // put in place here, a row at a time, so that no more than the image itself is held.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_rgb_to_gray_fixed(png, 1, -1, -1);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
  png_read_update_info(png, info);
  image.width = width;
  image.height = height;
  image.pixels.assign(std::size_t{width} * height, 0xFF);
  std::vector<png_byte>& row = reading.row;
  row.assign(std::size_t{width} * 2, 0);
  for (std::size_t pass = 0; pass < (interlaced ? passes.size() : 1); ++pass) {
    const Pass p = interlaced ? passes[pass] : Pass{0, 0, 1, 1};
    const std::size_t columns = p.left < width ? (width - p.left + p.across - 1) / p.across : 0;
    const std::size_t rows = p.top < height ? (height - p.top + p.down - 1) / p.down : 0;
    if (columns == 0) continue;
    for (std::size_t r = 0; r < rows; ++r) {
      png_read_row(png, row.data(), nullptr);
      const std::size_t y = p.top + r * p.down;
      for (std::size_t c = 0; c < columns; ++c) {
        image.pixels[y * width + p.left + c * p.across] = row[2 * c + 1] >= 128 ? row[2 * c] : 0xFF;
      }
    }
  }
  takeTexts(png, info, image);
  png_read_end(png, end);
  takeTexts(png, end, image);
  png_destroy_read_struct(&png, &info, &end);
  return true;
}

}  // namespace

GreyImage readPngImage(std::string_view content, std::string_view name) {
  Reading reading{content, 0, {}, {}};
  GreyImage image;
  if (!readInto(reading, image)) {
    toolkit::fail(toolkit::printableText(name) + ": a PNG image that cannot be read (" +
                  toolkit::printableText(reading.message) + ")");
  }
  return image;
}

}  // namespace korvane::images
