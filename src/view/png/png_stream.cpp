#include "view/png/png_stream.h"

#include <zlib.h>

#include <cstring>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::view {

using toolkit::fail;

using toolkit::printableText;

// The library reports a failure by a jump back to the call that set it (setjmp), never by an
// exception, which could not pass through its frames: each call into it is guarded so, and the
// failure is raised from there.

PngStream::PngStream(toolkit::OutputFile& file, std::size_t width, std::size_t height,
                     const std::array<Rgb, 4>& palette, const std::vector<PngText>& texts)
    : file_(file) {
  png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, libraryError, nullptr);
  if (png_ != nullptr) info_ = png_create_info_struct(png_);
  // No destructor runs for an object whose construction fails.
  if (info_ == nullptr) {
    message_ = "out of memory";
    png_destroy_write_struct(&png_, &info_);
    failed();
  }
  // setjmp stands alone in its condition, the one place the language lets it return twice.
  if (setjmp(png_jmpbuf(png_)) != 0) {
    png_destroy_write_struct(&png_, &info_);
    failed();
  }
  png_set_write_fn(png_, this, writeBytes, flushBytes);
  png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 2,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png_, info_, reinterpret_cast<png_const_colorp>(palette.data()),
               static_cast<int>(palette.size()));
  // Runs of one colour are what a sheet is made of: looked for alone, without filters, they
  // compress about as well as a full search finds, and many times faster.
  png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png_, Z_RLE);
  // International text, which holds UTF-8, uncompressed: a title is short.
  chunks_.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    chunks_[i].compression = PNG_ITXT_COMPRESSION_NONE;
    chunks_[i].key = const_cast<char*>(texts[i].keyword.c_str());
    chunks_[i].text = const_cast<char*>(texts[i].text.c_str());
    chunks_[i].text_length = texts[i].text.size();
  }
  if (!chunks_.empty()) {
    png_set_text(png_, info_, chunks_.data(), static_cast<int>(chunks_.size()));
  }
  png_write_info(png_, info_);
  png_set_packing(png_);  // rows come one byte a pixel, and are written two bits a pixel
}

PngStream::~PngStream() { png_destroy_write_struct(&png_, &info_); }

void PngStream::row(std::span<const std::uint8_t> colours, std::size_t times) {
  if (setjmp(png_jmpbuf(png_)) != 0) failed();
  for (std::size_t i = 0; i < times; ++i) png_write_row(png_, colours.data());
}

void PngStream::finish() {
  if (setjmp(png_jmpbuf(png_)) != 0) failed();
  png_write_end(png_, info_);
}

void PngStream::failed() {
  const std::string cause = writeError_ != 0 ? std::strerror(writeError_) : message_;
  fail(printableText(file_.name()) + ": " + cause);
}

void PngStream::writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* stream = static_cast<PngStream*>(png_get_io_ptr(png));
  stream->writeError_ =
      stream->file_.tryWrite(std::string_view(reinterpret_cast<const char*>(data), length));
  if (stream->writeError_ != 0) png_error(png, "the file took no more bytes");
}

void PngStream::libraryError(png_structp png, png_const_charp message) {
  static_cast<PngStream*>(png_get_error_ptr(png))->message_ = message;
  png_longjmp(png, 1);
}

}  // namespace korvane::view
