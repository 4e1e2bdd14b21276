#pragma once

#include <zlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "view/image_file.h"

namespace korvane::view {

struct Rgb {
  std::uint8_t red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The limit of a side that PNG readers take (that of the common reference reader); an image
/// beyond it is refused before anything is written.
inline constexpr std::size_t mostPngSide = 1000000;

/// A PNG image of four palette colours, at two bits a pixel, written to the file a row of
/// pixels at a time: the memory it takes does not grow with the image.
class PngStream {
 public:
  PngStream(ImageFile& file, std::size_t width, std::size_t height,
            const std::array<Rgb, 4>& palette);
  ~PngStream();
  PngStream(const PngStream&) = delete;
  PngStream& operator=(const PngStream&) = delete;

  /// The next rows from the top, `times` alike: one palette index a pixel, `width` of them.
  void row(std::span<const std::uint8_t> colours, std::size_t times = 1);
  /// Ends the image once all its rows are written.
  void finish();

 private:
  void chunk(std::string_view type, std::string_view data);
  void deflateInto(int flush);

  ImageFile& file_;
  std::size_t width_;
  z_stream zip_{};
  std::string packed_;      // one row, packed, after its filter byte
  std::string compressed_;  // what deflate gave, waiting for a chunk
};

}  // namespace korvane::view
