#pragma once

#include <iconv.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

namespace korvane::testing {

/// What iconv makes of all 256 bytes given to it at once, in one stream, as each byte's
/// character: a byte iconv refuses stands for none and the stream goes on after it. Another way
/// to read a code page of one byte a character than the tools' byte by byte; all none where
/// iconv does not know the name.
inline std::array<std::optional<char32_t>, 256> wholeRangeReading(const std::string& name) {
  std::array<std::optional<char32_t>, 256> page{};
  const iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return page;
  std::array<char, 256> bytes{};
  for (std::size_t byte = 0; byte < bytes.size(); ++byte) bytes[byte] = static_cast<char>(byte);
  char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    unsigned char out[4 * 256];
    auto* outAt = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    const std::size_t first = bytes.size() - inLeft;
    const std::size_t done = iconv(cd, &in, &inLeft, &outAt, &outLeft);
    const bool refused = done == static_cast<std::size_t>(-1) && errno == EILSEQ;
    const std::size_t read = bytes.size() - inLeft - first;
    // Held-back characters would shift the bytes against the output: then nothing is claimed.
    if ((sizeof out - outLeft) / 4 == read) {
      for (std::size_t i = 0; i < read; ++i) {
        const unsigned char* at = out + 4 * i;
        page[first + i] = static_cast<char32_t>(at[0] | at[1] << 8 | at[2] << 16 | at[3] << 24);
      }
    }
    if (!refused) break;
    ++in;  // past the byte refused
    --inLeft;
  }
  iconv_close(cd);
  return page;
}

}  // namespace korvane::testing
