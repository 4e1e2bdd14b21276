/*
 * Turns each byte from the host into one key, with 127, which terminals commonly send for
 * Backspace, given as backspace.
 */
#include "services/terminal_keyboard.h"

#include <termios.h>
#include <unistd.h>

namespace korvane {

std::vector<Key> TerminalKeyboard::readKeys() {
  auto byte = host_.readInputByte();
  if (!byte) return {key::ctrlBreak};  // the terminal went away
  if (*byte == 127) return {key::backspace};
  return {Key{*byte}};
}

void TerminalKeyboard::discardTyped() { tcflush(STDIN_FILENO, TCIFLUSH); }

void TerminalKeyboard::awaitAnyKey() {
  // Input typed earlier is dropped first, so that it cannot end the wait.
  discardTyped();
  host_.readInputByte();
}

}  // namespace korvane
