#include "console/host/raw_terminal.h"

#include <unistd.h>

#include <cerrno>

namespace korvane {
namespace {

bool setModes(int fd, const termios& modes) {
  for (;;) {
    if (tcsetattr(fd, TCSANOW, &modes) == 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

termios RawTerminal::rawModes(const termios& found) {
  termios raw = found;
  raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);
  raw.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  // One byte is enough for a read to return; the keyboard waits with poll for the rest of a
  // sequence.
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

RawTerminal::RawTerminal(int fd) : fd_(fd) {
  if (isatty(fd) != 1 || tcgetattr(fd, &found_) != 0) return;
  active_ = setModes(fd, rawModes(found_));
}

void RawTerminal::restore() {
  if (!active_) return;
  active_ = false;
  setModes(fd_, found_);  // a terminal that went away cannot be set back, and needs not be
}

}  // namespace korvane
