#pragma once

#include <cstddef>
#include <optional>

namespace korvane::view {

// The width in columns of the terminal that `fd` writes to; none when it is no terminal. A
// terminal that does not tell its width counts as 80 columns wide.
std::optional<std::size_t> terminalColumns(int fd);

}  // namespace korvane::view
