#pragma once

#include <termios.h>

namespace korvane {

// Holds the terminal on standard input in raw mode for the run, so that every key reaches the
// line editor as it is typed: no line buffering, no echo (the editor draws the line itself), no
// signal keys (Ctrl+C and Ctrl+Break are keys the editor reads), no flow control (Ctrl+S and
// Ctrl+Q are typed characters), no translation of Enter, and no literal-next or discard keys
// (Ctrl+V and Ctrl+O arrive as bytes). Output processing is left as it was found: every line end
// the program writes is already 13, 10.
//
// restore() sets the modes back exactly as they were found; it is safe to call more than once,
// and the destructor calls it too. takeAgain() puts raw mode back after a restore, for a program
// that was stopped and goes on.
class RawTerminal {
 public:
  // Does nothing when `fd` is not a terminal.
  explicit RawTerminal(int fd);
  ~RawTerminal() { restore(); }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  bool active() const { return active_; }
  void restore();
  void takeAgain();  // nothing when raw mode was never taken

  // The raw form of the modes `found`.
  static termios rawModes(const termios& found);

 private:
  int fd_;
  termios found_{};
  bool active_ = false;
  bool taken_ = false;  // raw mode was taken at the start
};

}  // namespace korvane
