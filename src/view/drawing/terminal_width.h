#pragma once

#include <cstddef>
#include <optional>

namespace korvane::view {

/// The columns the drawing may fill: `asked` (--width), else COLUMNS when it holds a whole
/// number, else the width of the terminal that `fd` writes to, else 80.
std::size_t outputWidth(std::optional<std::size_t> asked, const char* columns, int fd);

/// Whether escape sequences may go to `fd`: only to a terminal, with a TERM that is set and not
/// "dumb", and without NO_COLOR.
bool escapesAllowed(int fd, const char* term, const char* noColor);

}  // namespace korvane::view
