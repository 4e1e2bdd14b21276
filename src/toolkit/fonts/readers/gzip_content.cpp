#include "toolkit/fonts/readers/gzip_content.h"

#include <zlib.h>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"

namespace korvane::fonts {

using toolkit::fail;
using toolkit::printableText;

namespace {

// Ends the inflation whichever way the reading ends.
struct Inflation {
  z_stream stream{};
  ~Inflation() { inflateEnd(&stream); }
};

}  // namespace

bool isGzip(std::string_view content) { return content.starts_with(gzipMark); }

std::string gunzip(std::string_view compressed, std::string_view name) {
  const auto failWith = [name](std::string_view cause) {
    fail(printableText(name) + ": not a whole gzip stream (" + std::string(cause) + ")");
  };
  if (compressed.empty()) failWith("the file is empty");
  if (!isGzip(compressed)) failWith("it does not begin with gzip's mark");
  Inflation inflation;
  z_stream& stream = inflation.stream;
  // 16 above the largest window: a gzip header and trailer around the deflated data.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) failWith("zlib cannot start");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());

  std::string content;
  char buffer[65536];
  for (;;) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    const int status = inflate(&stream, Z_NO_FLUSH);
    content.append(buffer, sizeof buffer - stream.avail_out);
    if (content.size() > toolkit::mostFontBytes) toolkit::failTooLarge(name);
    if (status == Z_STREAM_END) {
      // Zero bytes after the last member are padding (a tape's blocks, a copy onto a device),
      // which gzip -dc reads past.
      const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
      if (rest.find_first_not_of('\0') == rest.npos) return content;
      // Another member follows, as concatenated gzip files make.
      if (inflateReset(&stream) != Z_OK) failWith("zlib cannot go on");
      continue;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) failWith("it ends too soon");
    if (status != Z_OK && status != Z_BUF_ERROR) {
      failWith(stream.msg != nullptr ? stream.msg : "zlib refuses it");
    }
  }
}

bool readsWholeAsGzip(std::string_view content) {
  try {
    gunzip(content, "");
    return true;
  } catch (const toolkit::ToolFailure&) {
    return false;
  }
}

}  // namespace korvane::fonts
