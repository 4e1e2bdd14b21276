/*
 * Walks a PCF font's table of contents by hand and compares each listed table's end with the
 * content's length, without reading the tables themselves.
 */
#include "toolkit/fonts/readers/pcf_contents.h"

#include <cstdint>

namespace korvane::fonts {

bool pcfCutShort(std::string_view content) {
  const auto field = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
      value = value << 8 | static_cast<unsigned char>(content[at + i]);
    return std::uint64_t{value};
  };
  constexpr std::size_t tocStart = 8;
  constexpr std::size_t entryLength = 16;  // type, format, size, offset
  if (!content.starts_with(pcfMark)) return false;
  if (content.size() < tocStart) return true;
  const std::uint64_t tables = field(4);
  // Checked before the loop so that each entry's fields can be read without a bound of their own:
  // 3 tables need 8 + 3 * 16 = 56 bytes.
  if (tocStart + tables * entryLength > content.size()) return true;
  for (std::size_t entry = 0; entry < tables; ++entry) {
    const std::size_t at = tocStart + entry * entryLength;
    if (field(at + 12) + field(at + 8) > content.size()) return true;
  }
  return false;
}

}  // namespace korvane::fonts
