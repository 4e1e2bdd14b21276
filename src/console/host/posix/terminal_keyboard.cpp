/*
 * Turns bytes from the terminal into batches of keys, and reports signals that end the wait as
 * outcomes. A read goes through the decoder, which may hold back an unfinished escape sequence
 * until more bytes or a timeout settle it. Signal flags outlast a wait, so each loop returns to
 * where they are taken.
 */
#include "console/host/posix/terminal_keyboard.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace korvane {

bool TerminalKeyboard::readWaiting(std::string& bytes) {
  char buffer[512];
  for (;;) {
    ssize_t got = read(fd_, buffer, sizeof buffer);
    // A signal: the caller looks at what came. (Reading again at once would spin when the
    // signal is SIGTTIN, which a read from the background brings every time.)
    if (got < 0 && errno == EINTR) return true;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (got <= 0) return false;  // end of input or EIO: the terminal is gone
    bytes.append(buffer, static_cast<std::size_t>(got));
    pollfd more{fd_, POLLIN, 0};
    if (poll(&more, 1, 0) != 1) return true;
  }
}

// False only when the terminal is gone. A signal leaves the sequence pending, so a later read can
// complete it.
bool TerminalKeyboard::finishSequence(std::vector<Key>& keys) {
  while (decoder_.pending()) {
    SignalWatch::Wake wake = signals_.wait(fd_, escapeTimeoutMs);
    if (wake == SignalWatch::Wake::signalled) return true;
    if (wake == SignalWatch::Wake::timedOut) {
      std::vector<Key> lone = decoder_.timeout();
      keys.insert(keys.end(), lone.begin(), lone.end());
      return true;
    }
    std::string bytes;
    if (!readWaiting(bytes)) return false;
    std::vector<Key> more = decoder_.feed(bytes);
    keys.insert(keys.end(), more.begin(), more.end());
  }
  return true;
}

KeysRead TerminalKeyboard::readKeys() {
  for (;;) {
    if (signals_.hangUp()) return {ReadOutcome::hangUp};
    if (signals_.takeInterrupt()) {
      decoder_.reset();
      return {ReadOutcome::interrupt};
    }
    if (signals_.takeStop()) return {ReadOutcome::stop};
    if (signals_.wait(fd_, -1) != SignalWatch::Wake::ready) continue;
    std::string bytes;
    if (!readWaiting(bytes)) return {ReadOutcome::endOfInput};
    std::vector<Key> keys = decoder_.feed(bytes);
    if (!finishSequence(keys)) return {ReadOutcome::endOfInput};
    // No keys may mean that a signal cut the read short, so the flags are looked at again.
    if (!keys.empty()) return {ReadOutcome::data, std::move(keys)};
  }
}

void TerminalKeyboard::stopUntilContinued() {
  // The found modes must be back before the process stops, since the shell uses the terminal
  // meanwhile.
  terminal_.restore();
  signals_.stopProcess();
  terminal_.takeAgain();
}

void TerminalKeyboard::discardTyped() {
  tcflush(fd_, TCIFLUSH);
  // The flush drops only unread bytes; a half sequence already read sits in the decoder.
  decoder_.reset();
}

ReadOutcome TerminalKeyboard::awaitAnyKey() {
  signals_.takeInterrupt();  // an interrupt from before the prompt means nothing
  signals_.wait(-1, endPromptPauseMs);
  discardTyped();
  SignalWatch::Wake wake = signals_.wait(fd_, -1);
  // An interrupt or hang-up falls through and counts as a key.
  if (wake == SignalWatch::Wake::signalled && signals_.takeStop()) return ReadOutcome::stop;
  if (wake == SignalWatch::Wake::ready) {
    std::string bytes;
    std::vector<Key> keys;
    if (readWaiting(bytes)) {
      decoder_.feed(bytes);
      // Takes in the rest of a key's sequence, so its tail is not left for the shell.
      finishSequence(keys);
    }
  }
  discardTyped();
  return ReadOutcome::data;
}

}  // namespace korvane
