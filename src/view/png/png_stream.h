#pragma once

#include <png.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "toolkit/files/output_file.h"

namespace korvane::view {

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
static_assert(sizeof(Rgb) == 3, "a palette is written as three bytes a colour");

/// A text of the image's, under its keyword, in UTF-8.
struct PngText {
  std::string keyword;
  std::string text;
};

/// The most pixels a side that PNG readers take (the reference library's own limit); an image
/// beyond it is refused before anything is written.
inline constexpr std::size_t mostPngSide = PNG_USER_WIDTH_MAX;
static_assert(PNG_USER_HEIGHT_MAX == PNG_USER_WIDTH_MAX);

/// A PNG image of four palette colours, at two bits a pixel, handed to the library a row of
/// pixels at a time: the memory it takes does not grow with the image.
class PngStream {
 public:
  PngStream(toolkit::OutputFile& file, std::size_t width, std::size_t height,
            const std::array<Rgb, 4>& palette, const std::vector<PngText>& texts = {});
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  /// The next rows from the top, `times` alike: one palette index a pixel, `width` of them.
  void row(std::span<const std::uint8_t> colours, std::size_t times = 1);
  /// Ends the image once all its rows are written.
  void finish();

 private:
  [[noreturn]] void failed();
  static void writeBytes(png_structp png, png_bytep data, png_size_t length);
  static void flushBytes(png_structp) {}
  [[noreturn]] static void libraryError(png_structp png, png_const_charp message);

  toolkit::OutputFile& file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int writeError_ = 0;   // why the file took no more bytes
  std::string message_;  // the library's own word, else
  // The text chunks the library reads as the header is written: a member, since a failure's
  // jump back past a local of the constructor would skip its destructor.
  std::vector<png_text> chunks_;
};

}  // namespace korvane::view
