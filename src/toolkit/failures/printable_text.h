#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::toolkit {

/// Bytes made safe to show on a terminal: each control byte and each from 0x80 on becomes
/// `substitute`, or \xNN when it is empty (a backslash then too, so that none is taken for one).
std::string printableText(std::string_view bytes, std::string_view substitute = {});

/// Bytes as hexadecimal digits, two a byte in upper case, `between` between two bytes.
std::string hexText(std::string_view bytes, std::string_view between = {});

/// How much of a word a message quotes: a longer one (a line of a megabyte, say) is cut there,
/// and "..." after the quote says so; the line and column still say where it is.
inline constexpr std::size_t mostQuotedBytes = 32;

/// A name or word of the user's in a message: printable, between single quotes, at most its
/// first mostQuotedBytes.
std::string quoted(std::string_view text);

}  // namespace korvane::toolkit
