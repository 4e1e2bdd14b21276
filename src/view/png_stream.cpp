/*
 * Writes a PNG file by hand, with zlib for the compression and the checksums. The constructor
 * writes the signature, the header and the palette; row packs pixels to two bits and feeds them to
 * deflateInto, which gathers the output in compressed_ and sends it off as IDAT chunks; finish
 * flushes the rest and ends the file. The calls must come in that order, with finish once after
 * the last row.
 */
#include "view/png_stream.h"

#include "view/printable_text.h"
#include "view/view_failure.h"

namespace korvane::view {
namespace {

// The compressed bytes gathered into one IDAT chunk at the most.
constexpr std::size_t chunkBytes = 1 << 16;

std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

}  // namespace

PngStream::PngStream(ImageFile& file, std::size_t width, std::size_t height,
                     const std::array<Rgb, 4>& palette)
    : file_(file), width_(width) {
  // Runs of one colour are what a sheet is made of: looked for alone, they compress as well as a
  // full search finds, and many times faster.
  if (deflateInit2(&zip_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
    fail(printableText(file_.name()) + ": the image cannot be compressed");
  // The signature stands bare, without a chunk's length and checksum. In the header, the explicit
  // length 5 keeps the zero bytes, which would otherwise end the string.
  file_.write("\x89PNG\r\n\x1a\n");
  // Width, height, 2 bits a pixel, palette colours, deflate, adaptive filters, no interlace.
  chunk("IHDR", bigEndian(static_cast<std::uint32_t>(width)) +
                    bigEndian(static_cast<std::uint32_t>(height)) +
                    std::string("\x02\x03\0\0\0", 5));
  std::string colours;
  for (const Rgb& colour : palette) {
    colours += {static_cast<char>(colour.red), static_cast<char>(colour.green),
                static_cast<char>(colour.blue)};
  }
  chunk("PLTE", colours);
}

PngStream::~PngStream() { deflateEnd(&zip_); }

void PngStream::row(std::span<const std::uint8_t> colours, std::size_t times) {
  // Rounded up to whole bytes: a width of 5 takes 1 + 2 bytes. The zeros matter, as the last
  // pixels are merged in with an or.
  packed_.assign(1 + (width_ + 3) / 4, '\0');  // filter type 0: the bytes as they are
  const std::uint8_t* pixel = colours.data();
  char* byte = packed_.data() + 1;
  std::size_t x = 0;
  // The leftmost pixel takes the high bits: colours 0, 1, 2, 3 pack to binary 00011011.
  for (; x + 4 <= width_; x += 4, pixel += 4) {
    *byte++ = static_cast<char>(pixel[0] << 6 | (pixel[1] & 3) << 4 | (pixel[2] & 3) << 2 |
                                (pixel[3] & 3));
  }
  for (std::size_t shift = 6; x < width_; ++x, shift -= 2) {
    *byte = static_cast<char>(*byte | (*pixel++ & 3) << shift);
  }
  for (std::size_t i = 0; i < times; ++i) {
    // Set again for each copy, because deflate moves next_in and counts avail_in down as it reads.
    zip_.next_in = reinterpret_cast<Bytef*>(packed_.data());
    zip_.avail_in = static_cast<uInt>(packed_.size());
    deflateInto(Z_NO_FLUSH);
  }
}

void PngStream::finish() {
  zip_.next_in = nullptr;
  zip_.avail_in = 0;
  deflateInto(Z_FINISH);
  if (!compressed_.empty()) chunk("IDAT", compressed_);
  compressed_.clear();
  chunk("IEND", "");
}

void PngStream::deflateInto(int flush) {
  char buffer[16384];
  int result = Z_OK;
  do {
    zip_.next_out = reinterpret_cast<Bytef*>(buffer);
    zip_.avail_out = sizeof buffer;
    result = deflate(&zip_, flush);
    // Z_BUF_ERROR is let through: it only means that the previous pass had filled the buffer
    // exactly and nothing was left to do.
    if (result == Z_STREAM_ERROR)
      fail(printableText(file_.name()) + ": the image cannot be compressed");
    compressed_.append(buffer, sizeof buffer - zip_.avail_out);
    if (compressed_.size() >= chunkBytes) {
      chunk("IDAT", compressed_);
      compressed_.clear();
    }
  } while (zip_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void PngStream::chunk(std::string_view type, std::string_view data) {
  std::string bytes = bigEndian(static_cast<std::uint32_t>(data.size()));
  bytes += type;
  bytes += data;
  // The checksum covers the type and the data but not the 4 length bytes, and the length counts
  // the data alone: IEND has length 0 and a checksum over its 4 letters.
  const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + 4);
  const uLong crc = crc32(crc32(0, nullptr, 0), typed, static_cast<uInt>(bytes.size() - 4));
  bytes += bigEndian(static_cast<std::uint32_t>(crc));
  file_.write(bytes);
}

}  // namespace korvane::view
