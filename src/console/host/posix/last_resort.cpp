#include "console/host/posix/last_resort.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <string_view>

namespace korvane {
namespace {

// Reached from the terminate handler, which is given nothing: state of this file, set once.
int terminalFd = -1;
bool modesFound = false;
termios foundModes{};

void writeError(std::string_view text) {
  [[maybe_unused]] ssize_t put = write(STDERR_FILENO, text.data(), text.size());
}

[[noreturn]] void lastResort() {
  if (modesFound) {
    // From the background the change would stop the process, or fail with the program's own
    // handler; with SIGTTOU blocked it is simply made.
    sigset_t ttou;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, nullptr);
    tcsetattr(terminalFd, TCSANOW, &foundModes);
  }
  // On a terminal the line stands on a row of its own, whatever the cursor's place.
  if (isatty(STDERR_FILENO) == 1) writeError("\n");
  // Without an exception under way, it was the memory for raising one that ran out.
  writeError(std::current_exception() ? "korvane: stopped by an unexpected failure\n"
                                      : "korvane: out of memory\n");
  _exit(0);
}

}  // namespace

void installLastResort(int fd) {
  terminalFd = fd;
  modesFound = isatty(fd) == 1 && tcgetattr(fd, &foundModes) == 0;
  std::set_terminate(lastResort);
}

}  // namespace korvane
