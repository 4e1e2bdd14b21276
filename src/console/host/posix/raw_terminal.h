#pragma once

#include <termios.h>

namespace korvane {

/// Holds the terminal on standard input in raw mode for the run, so that every key reaches the
/// line editor as it is typed; the modes found are set back at the end.
class RawTerminal {
 public:
  // Does nothing when `fd` is not a terminal.
  explicit RawTerminal(int fd);
  ~RawTerminal() { restore(); }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  bool active() const { return active_; }
  /// Sets the modes back exactly as they were found; safe to call more than once.
  void restore();
  /// Raw mode again after a restore, for a program that was stopped and goes on; nothing when
  /// raw mode was never taken.
  void takeAgain();

  /// The raw form of the modes `found`.
  static termios rawModes(const termios& found);

 private:
  int fd_;
  termios found_{};
  bool active_ = false;
  bool taken_ = false;  // raw mode was taken at the start
};

}  // namespace korvane
