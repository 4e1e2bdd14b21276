#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::pfn {

/// More than any font or sheet: 256 letters take about 33 KiB as PFN and 40 KiB as a sheet, a
/// console font of 512 large glyphs 64 KiB. A larger input, or a stream that never ends, is
/// refused instead of filling the memory.
inline constexpr std::size_t mostInputBytes = std::size_t{16} << 20;

/// The whole content of the file `name`, or of standard input for "-". A file that cannot be
/// read, a directory, or more than mostInputBytes raises a ToolFailure naming it and the cause.
std::string readInput(const std::string& name);

/// Writes `bytes` as the file `name`, or to standard output for "-". A file is written whole
/// under another name beside it and then renamed into place, so that a failure leaves any old
/// file as it was; an existing file's permissions carry over to the new one.
void writeOutput(const std::string& name, std::string_view bytes);

}  // namespace korvane::pfn
