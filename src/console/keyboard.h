#pragma once

#include "console/read_outcome.h"

namespace korvane {

/// The keys typed at the terminal when standard input is the console.
class Keyboard {
 public:
  /// The end prompt's pause before it drops the keys typed ahead, so that a key pressed as the
  /// prompt appears does not end it at once.
  static constexpr int endPromptPauseMs = 250;

  virtual ~Keyboard() = default;

  /// Waits for a key and returns it with every key already waiting behind it (one group of
  /// typed characters), or what ended the wait instead.
  virtual KeysRead readKeys() = 0;

  /// After a read that said stop: the terminal given back, the process stopped, the terminal
  /// taken again once it is continued. The screen may have been written on in between.
  virtual void stopUntilContinued() = 0;

  /// Drops every key typed and not yet read.
  virtual void discardTyped() = 0;

  /// The end prompt's wait: a short pause, the keys typed so far dropped, then one key read
  /// without echo. Returns `stop` where a stop came instead, which the caller makes
  /// (stopUntilContinued) before it waits again; any other outcome ends the wait.
  virtual ReadOutcome awaitAnyKey() = 0;
};

}  // namespace korvane
