#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace korvane::fonts {

/// What a PC draws for the bytes that are control codes elsewhere: 0x01 to 0x1F, then 0x7F.
// clang-format off
inline constexpr std::array<char32_t, 32> pcGraphics = {
            0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x01 to 0x07
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08 to 0x0F
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10 to 0x17
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18 to 0x1F
    0x2302};                                                         // 0x7F
// clang-format on

/// The graphic a PC draws for a byte, where it draws one instead of a control code.
constexpr std::optional<char32_t> pcGraphicOf(std::size_t byte) {
  if (byte >= 0x01 && byte <= 0x1F) return pcGraphics[byte - 1];
  if (byte == 0x7F) return pcGraphics[31];
  return std::nullopt;
}

}  // namespace korvane::fonts
