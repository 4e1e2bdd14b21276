#pragma once

#include <string>

#include "console/host/raw_terminal.h"
#include "console/host/signal_watch.h"
#include "console/keyboard.h"
#include "console/terminal/key_decoder.h"

namespace korvane {

// Keys from the terminal that is standard input, held in raw mode. It reads what the terminal
// has sent, and the decoder turns the bytes into keys; the timing that tells a lone Esc from the
// start of a sequence lives here: a sequence still unfinished when no byte has come for
// escapeTimeoutMs is finished by the decoder's timeout().
//
// A read tells what ended its wait when no key came: the terminal went away (end of input, or a
// read error), a hang-up (SIGTERM, SIGQUIT, SIGHUP), an interrupt (SIGINT) or a stop (SIGTSTP,
// SIGTTIN, SIGTTOU), which is made when the console asks for it, with the raw mode given up
// for the time the process is stopped.
class TerminalKeyboard : public Keyboard {
 public:
  static constexpr int escapeTimeoutMs = 100;
  static constexpr int endPromptPauseMs = 250;

  TerminalKeyboard(int fd, RawTerminal& terminal, SignalWatch& signals)
      : fd_(fd), terminal_(terminal), signals_(signals) {}

  // Waits for keys, then takes every key already waiting as one batch (a paste is one batch).
  KeysRead readKeys() override;

  void stopUntilContinued() override;

  // Drops what the terminal holds and any part of a sequence read so far.
  void discardTyped() override;

  // A pause, every key typed so far dropped, then one key, read whole whatever its length and
  // shown nowhere; nothing of it stays behind for the next program. Ends too when the terminal
  // goes away or a signal comes (a stop is returned, not made), and never raises.
  ReadOutcome awaitAnyKey() override;

 private:
  bool readWaiting(std::string& bytes);         // false when the terminal is gone
  bool finishSequence(std::vector<Key>& keys);  // false when the terminal is gone

  int fd_;
  RawTerminal& terminal_;
  SignalWatch& signals_;
  KeyDecoder decoder_;
};

}  // namespace korvane
