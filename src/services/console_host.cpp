/*
 * Serves the console from the process's own descriptors, with input taken one byte at a time and
 * both kinds of output sent through writeAll. Reads and writes that a signal interrupts are
 * started again.
 */
#include "services/console_host.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace korvane {

bool PosixConsoleHost::inputIsConsole() { return isatty(STDIN_FILENO) == 1; }

bool PosixConsoleHost::outputIsConsole() { return isatty(STDOUT_FILENO) == 1; }

std::optional<unsigned char> PosixConsoleHost::readInputByte() {
  unsigned char byte = 0;
  for (;;) {
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    // The end of the input and a failed read look the same to the caller.
    return std::nullopt;
  }
}

void PosixConsoleHost::writeOutput(std::string_view bytes) { writeAll(STDOUT_FILENO, bytes); }

void PosixConsoleHost::writeScreen(std::string_view bytes) { writeAll(STDIN_FILENO, bytes); }

int PosixConsoleHost::screenColumns() {
  winsize size{};
  // With standard output redirected, the terminal behind standard input is measured instead; 80
  // serves when the call fails or reports no columns.
  int fd = isatty(STDOUT_FILENO) == 1 ? STDOUT_FILENO : STDIN_FILENO;
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    // A result of 0 ends the loop too, since trying again might never make progress. A partial
    // write only shortens what is left.
    if (put <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

}  // namespace korvane
