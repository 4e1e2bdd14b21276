#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane::fonts {

/// "0x41": a byte, a letter's code, as the messages write it.
std::string byteText(std::size_t byte);

/// "U+00E9".
std::string codePointText(char32_t character);

/// "U+00E9 é": the code point, then the character unless it is a control code or a space.
std::string characterText(char32_t character);

/// The UTF-8 of a code point.
std::string utf8Of(char32_t character);

/// One code point of UTF-8 from `at` on, moving `at` past it; none for bytes that are not one
/// (an overlong form, a surrogate, beyond U+10FFFF, cut short), `at` left where it was.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at);

/// Whether a code point is a control code (C0, DEL or C1), which is shown as no character.
constexpr bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Whether a code point is a space (Unicode's space separators), which would end a line in a
/// blank.
constexpr bool isSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

/// Whether a code point is a space or draws nothing, which text cannot show apart from none:
/// the spaces, the soft hyphen, the joiners and marks of direction, the byte order mark.
constexpr bool isBlank(char32_t c) {
  return isSpace(c) || c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

}  // namespace korvane::fonts
