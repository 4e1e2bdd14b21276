#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::pfn {

/// The whole content of the file `name`, or of standard input for "-". A file that cannot be
/// read, a directory, or more than toolkit::mostFontBytes raises a ToolFailure naming it and the
/// cause.
std::string readInput(const std::string& name);

/// Writes `bytes` as the file `name`, or to standard output for "-". A file is written whole
/// under another name beside it and then renamed into place, so that a failure leaves any old
/// file as it was; an existing file's permissions carry over to the new one.
void writeOutput(const std::string& name, std::string_view bytes);

}  // namespace korvane::pfn
