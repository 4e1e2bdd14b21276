#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane::toolkit {

/// A whole number in decimal, or in hexadecimal after "0x" or "0X"; nothing else, no sign.
std::optional<std::size_t> numberIn(std::string_view text);

/// A whole number of the digits of `base` alone: no prefix, no sign, nothing else.
std::optional<std::size_t> numberInBase(std::string_view text, int base);

}  // namespace korvane::toolkit
