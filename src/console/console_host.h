#pragma once

#include <string_view>

#include "console/read_outcome.h"
#include "console/terminal/screen_size.h"

namespace korvane {

/// The standard streams and the terminal as the console reaches them; tests script one.
class ConsoleHost {
 public:
  virtual ~ConsoleHost() = default;

  /// Whether standard input (output) is the interactive terminal rather than redirected.
  virtual bool inputIsConsole() = 0;
  virtual bool outputIsConsole() = 0;

  /// One byte of standard input, read alone so nothing behind it leaves the stream, or what
  /// ended the wait for it.
  virtual ByteRead readInputByte() = 0;

  /// Straight to standard output, nothing held back. A failed write is not reported.
  virtual void writeOutput(std::string_view bytes) = 0;

  /// To the terminal behind standard input, which shows the typing while the output is redirected.
  virtual void writeScreen(std::string_view bytes) = 0;

  /// The size of the screen that shows the typing.
  virtual ScreenSize screenSize() = 0;

  /// Whether that screen takes the control sequences that move the cursor and erase.
  virtual bool screenMovesCursor() = 0;
};

}  // namespace korvane
