#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/fonts/file_kind.h"

namespace korvane::pfn {

/// The whole content of the file `name`, or of standard input for "-". A file that cannot be
/// read, a directory, or more than toolkit::mostFontBytes raises a ToolFailure naming it and the
/// cause.
std::string readInput(const std::string& name);

/// Writes `bytes` as the file `name` by the rule of every tool (toolkit::OutputFile): "-" is
/// standard output, a regular file is replaced whole or left as it was, a device or a FIFO is
/// written through; an existing target that holds another kind than `kind` is refused naming
/// what it holds.
void writeOutput(const std::string& name, std::string_view bytes,
                 std::optional<fonts::FileKind> kind = std::nullopt);

}  // namespace korvane::pfn
