#include "toolkit/failures/printable_text.h"

#include <cstdio>

namespace korvane::toolkit {

std::string printableText(std::string_view bytes, std::string_view substitute) {
  std::string text;
  text.reserve(bytes.size());
  for (char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    // Where bytes are written out as \xNN, a backslash is too, so that none is taken for one.
    const bool plain = byte >= 0x20 && byte < 0x7F && !(substitute.empty() && ch == '\\');
    if (plain) {
      text += ch;
    } else if (!substitute.empty()) {
      text += substitute;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    }
  }
  return text;
}

std::string quoted(std::string_view text) {
  // Appended piece by piece: GCC 12 at -O3 takes `"'" + std::string` for an overlapping copy.
  std::string shown = "'";
  shown += printableText(text.substr(0, mostQuotedBytes));
  shown += '\'';
  if (text.size() > mostQuotedBytes) shown += "...";
  return shown;
}

std::string hexText(std::string_view bytes, std::string_view between) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0) text += between;
    const auto byte = static_cast<unsigned char>(bytes[i]);
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

}  // namespace korvane::toolkit
