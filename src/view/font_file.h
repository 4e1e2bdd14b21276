#pragma once

#include <cstddef>
#include <string>

namespace korvane::view {

// More than any font: 257 letters take 4,121 bytes as CPF and 32,905 as PFN. A larger file, or
// a stream that never ends (a device), is refused instead of filling the memory.
inline constexpr std::size_t mostFontBytes = std::size_t{16} << 20;

// The whole content of the file named on the command line. A file that cannot be opened or
// read, a directory, or one larger than mostFontBytes raises a ViewFailure naming the file and
// the cause.
std::string readFontFile(const std::string& name);

}  // namespace korvane::view
