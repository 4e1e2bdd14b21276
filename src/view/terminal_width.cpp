/*
 * Finds the width of the terminal behind a descriptor, where a failed query and zero columns both
 * count as untold.
 */
#include "view/terminal_width.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace korvane::view {

std::optional<std::size_t> terminalColumns(int fd) {
  if (isatty(fd) == 0) return std::nullopt;
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

}  // namespace korvane::view
