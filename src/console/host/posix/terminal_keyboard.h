#pragma once

#include <string>

#include "console/host/posix/raw_terminal.h"
#include "console/host/posix/signal_watch.h"
#include "console/keyboard.h"
#include "console/terminal/key_decoder.h"

namespace korvane {

/// Keys from the terminal that is standard input, held in raw mode, decoded from its bytes; the
/// clock that tells a lone Esc from the start of a sequence lives here.
class TerminalKeyboard : public Keyboard {
 public:
  /// A sequence still unfinished when no byte came for this long is finished by the timeout.
  static constexpr int escapeTimeoutMs = 100;

  TerminalKeyboard(int fd, RawTerminal& terminal, SignalWatch& signals)
      : fd_(fd), terminal_(terminal), signals_(signals) {}

  /// Waits for keys, then takes every key already waiting as one batch (a paste is one batch);
  /// with no key, the terminal gone (end of input, a read error) or the signal that came.
  KeysRead readKeys() override;

  void stopUntilContinued() override;

  /// Drops what the terminal holds and any part of a sequence read so far.
  void discardTyped() override;

  /// A pause, the keys typed so far dropped, then one key read whole and shown nowhere, so that
  /// nothing stays for the next program. Ends too on a lost terminal or a signal (a stop is
  /// returned, not made); never raises.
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
