#include "console/host/posix/raw_terminal.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace korvane {
namespace {

// A process in the background that changes the terminal's modes is stopped by SIGTTOU until it
// is brought to the foreground. With the program's own handler for SIGTTOU the change would fail
// instead, and again each time it is tried; so while the modes change, the signal takes its
// default action (one that is ignored stays so, and then the change is simply made).
bool setModes(int fd, const termios& modes) {
  struct sigaction held {};
  struct sigaction usual {};
  usual.sa_handler = SIG_DFL;
  sigemptyset(&usual.sa_mask);
  bool swapped = sigaction(SIGTTOU, nullptr, &held) == 0 && held.sa_handler != SIG_DFL &&
                 held.sa_handler != SIG_IGN && sigaction(SIGTTOU, &usual, nullptr) == 0;
  bool done = false;
  for (;;) {
    if (tcsetattr(fd, TCSANOW, &modes) == 0) {
      done = true;
      break;
    }
    if (errno != EINTR) break;
  }
  if (swapped) sigaction(SIGTTOU, &held, nullptr);
  return done;
}

}  // namespace

// No line buffering, no echo (the editor draws the line itself), no signal keys (Ctrl+C and
// Ctrl+Break are keys the editor reads), no flow control (Ctrl+S and Ctrl+Q are typed
// characters), no translation of Enter, and no literal-next or discard keys (Ctrl+V and Ctrl+O
// arrive as bytes). Output processing stays as found: every line end written is already 13, 10.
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
  taken_ = active_;
}

void RawTerminal::takeAgain() {
  if (!taken_ || active_) return;
  active_ = setModes(fd_, rawModes(found_));
}

void RawTerminal::restore() {
  if (!active_) return;
  active_ = false;
  setModes(fd_, found_);  // a terminal that went away cannot be set back, and needs not be
}

}  // namespace korvane
