/*
 * Turns code points into UTF-8 and readable labels, and reads them back out of UTF-8.
 * characterText joins codePointText and utf8Of, while nextUtf8 goes the other way, one code point
 * a call. Its caller hands the same `at` back each time and must stop or step on by itself when
 * none comes back.
 */
#include "toolkit/fonts/face/character_text.h"

#include <cstdio>

#include "toolkit/failures/printable_text.h"

namespace korvane::fonts {

std::string byteText(std::size_t byte) {
  return "0x" + toolkit::hexByte(static_cast<unsigned char>(byte));
}

std::string codePointText(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

std::string characterText(char32_t character) {
  // Appended piece by piece: GCC 12 at -O3 takes `" " + std::string` for an overlapping copy.
  std::string text = codePointText(character);
  if (!isControl(character) && !isSpace(character)) {
    text += ' ';
    text += utf8Of(character);
  }
  return text;
}

std::string utf8Of(char32_t character) {
  std::string bytes;
  const auto put = [&bytes](char32_t value) { bytes += static_cast<char>(value); };
  if (character < 0x80) {
    put(character);
  } else if (character < 0x800) {
    put(0xC0 | character >> 6);
    put(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    put(0xE0 | character >> 12);
    put(0x80 | (character >> 6 & 0x3F));
    put(0x80 | (character & 0x3F));
  } else {
    put(0xF0 | character >> 18);
    put(0x80 | (character >> 12 & 0x3F));
    put(0x80 | (character >> 6 & 0x3F));
    put(0x80 | (character & 0x3F));
  }
  return bytes;
}

std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at) {
  // The end of the input and malformed bytes both give none; `at` against the size tells them
  // apart.
  if (at >= bytes.size()) return std::nullopt;
  // Plain char may be signed, and a byte such as 0xC3 would then compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  // The lead byte gives the length and the value's top bits. 0xC0 and 0xC1 could begin only
  // overlong forms, and 0xF5 on only values past U+10FFFF, so they end in the last branch with
  // stray continuation bytes.
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    value = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (at + length > bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (byte(at + i) & 0x3Fu);
  }
  // Indexed by length, the least value that needs that many bytes: 0xE0 0x81 0x81 decodes to 0x41,
  // below 0x800, and is refused.
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) {
    return std::nullopt;
  }
  at += length;
  return value;
}

}  // namespace korvane::fonts
