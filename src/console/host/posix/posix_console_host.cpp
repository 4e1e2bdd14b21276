#include "console/host/posix/posix_console_host.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace korvane {
namespace {

// Writes every byte, going on after interruptions; gives up quietly on failure.
void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

}  // namespace

PosixConsoleHost::~PosixConsoleHost() {
  if (ownsScreenFd_) close(screenFd_);
}

bool PosixConsoleHost::inputIsConsole() { return isatty(STDIN_FILENO) == 1; }

bool PosixConsoleHost::outputIsConsole() { return isatty(STDOUT_FILENO) == 1; }

ByteRead PosixConsoleHost::readInputByte() {
  for (;;) {
    if (signals_.hangUp()) return {ReadOutcome::hangUp};
    if (signals_.takeInterrupt()) return {ReadOutcome::interrupt};
    // Waiting in poll rather than in read lets a signal end the wait; the read itself still
    // takes a single byte. A regular file never keeps a read waiting, so it needs no poll.
    if (inputCanWait() && signals_.wait(STDIN_FILENO, -1) != SignalWatch::Wake::ready) continue;
    unsigned char byte = 0;
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return {ReadOutcome::data, byte};
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    return {ReadOutcome::endOfInput};  // a read error ends the input as its end does
  }
}

bool PosixConsoleHost::inputCanWait() {
  if (!inputCanWait_) {
    struct stat status {};
    inputCanWait_ = fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode);
  }
  return *inputCanWait_;
}

void PosixConsoleHost::writeOutput(std::string_view bytes) { writeAll(STDOUT_FILENO, bytes); }

void PosixConsoleHost::writeScreen(std::string_view bytes) {
  if (int fd = screenFd(); fd >= 0) writeAll(fd, bytes);
}

// The terminal behind standard input: standard input itself when it is open for writing too (as
// a terminal is, when a shell hands it on), else the same terminal opened anew by its name, else
// the controlling terminal.
int PosixConsoleHost::screenFd() {
  if (screenFd_ != -2) return screenFd_;
  screenFd_ = -1;
  if (isatty(STDIN_FILENO) != 1) return screenFd_;
  int flags = fcntl(STDIN_FILENO, F_GETFL);
  if (flags >= 0 && (flags & O_ACCMODE) == O_RDWR) {
    screenFd_ = STDIN_FILENO;
    return screenFd_;
  }
  const char* name = ttyname(STDIN_FILENO);
  int fd = name ? open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
  if (fd < 0) fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  screenFd_ = fd;
  ownsScreenFd_ = fd >= 0;
  return screenFd_;
}

ScreenSize PosixConsoleHost::screenSize() {
  winsize told{};
  int fd = isatty(STDOUT_FILENO) == 1 ? STDOUT_FILENO : STDIN_FILENO;
  if (ioctl(fd, TIOCGWINSZ, &told) != 0) told = winsize{};
  ScreenSize size;
  if (told.ws_col > 0) size.columns = told.ws_col;
  if (told.ws_row > 0) size.rows = told.ws_row;
  return size;
}

bool PosixConsoleHost::screenMovesCursor() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace korvane
