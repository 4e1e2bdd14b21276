/*
 * Parses unsigned numbers with std::from_chars and accepts a text only when all of it is digits of
 * the base.
 */
#include "toolkit/command_line/whole_number.h"

#include <charconv>

namespace korvane::toolkit {

std::optional<std::size_t> numberIn(std::string_view text) {
  const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
  // "0x1F" gives 31; "0x" alone leaves no digits and gives nothing.
  return hexadecimal ? numberInBase(text.substr(2), 16) : numberInBase(text, 10);
}

std::optional<std::size_t> numberInBase(std::string_view text, int base) {
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failed] = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first foreign character, so "12a" leaves stop short of the end; a
  // number too large for size_t sets failed.
  if (text.empty() || failed != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace korvane::toolkit
