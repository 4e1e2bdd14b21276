#pragma once

#include <cstddef>
#include <string_view>

namespace korvane::toolkit {

/// More than any font or sheet (257 letters take 4,121 bytes as CPF, 32,905 as PFN, about 40 KiB
/// as a sheet; a console font of 512 large glyphs 64 KiB): a larger file, or a stream that never
/// ends, is refused instead of filling the memory.
inline constexpr std::size_t mostFontBytes = std::size_t{16} << 20;

/// Raises a ToolFailure naming the file, made safe to show, and the cause. Never returns.
[[noreturn]] void failOn(std::string_view name, std::string_view cause);

/// Raises the failure of a file of more than mostFontBytes. Never returns.
[[noreturn]] void failTooLarge(std::string_view name);

}  // namespace korvane::toolkit
