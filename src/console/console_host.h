#pragma once

#include <string_view>

#include "console/read_outcome.h"
#include "console/terminal/screen_size.h"

namespace korvane {

// The standard streams and the terminal as the console reaches them. The real one talks to the
// process's descriptors; tests put a scripted one in its place.
class ConsoleHost {
 public:
  virtual ~ConsoleHost() = default;

  virtual bool inputIsConsole() = 0;
  virtual bool outputIsConsole() = 0;

  // One byte of standard input, read alone so that nothing behind it is taken from the stream,
  // or what ended the wait for it instead.
  virtual ByteRead readInputByte() = 0;

  // Straight to standard output, nothing held back. A failed write is not reported.
  virtual void writeOutput(std::string_view bytes) = 0;

  // To the terminal behind standard input, where typing is shown while standard output is
  // redirected.
  virtual void writeScreen(std::string_view bytes) = 0;

  // The size of the screen that shows the typing, in character cells and rows.
  virtual ScreenSize screenSize() = 0;

  // Whether that screen takes the control sequences that move the cursor and erase; a terminal
  // that does not is shown printable bytes, carriage returns, blanks and backspaces only.
  virtual bool screenMovesCursor() = 0;
};

}  // namespace korvane
