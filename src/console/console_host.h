#pragma once

#include <optional>
#include <string_view>


namespace korvane {

// The standard streams and the terminal as the console reaches them. The real one talks to the
// process's descriptors; tests put a scripted one in its place.
class ConsoleHost {
 public:
  virtual ~ConsoleHost() = default;

  virtual bool inputIsConsole() = 0;
  virtual bool outputIsConsole() = 0;

  // One byte of standard input, read alone so that nothing behind it is taken from the stream;
  // nothing at the end of the input, or when an interrupt came while it waited (interrupted()).
  virtual std::optional<unsigned char> readInputByte() = 0;

  // Whether the last readInputByte() gave nothing because of an interrupt (Ctrl+Break) rather
  // than the end of the input.
  virtual bool interrupted() { return false; }

  // Straight to standard output, nothing held back. A failed write is not reported.
  virtual void writeOutput(std::string_view bytes) = 0;

  // To the terminal behind standard input, where typing is shown while standard output is
  // redirected.
  virtual void writeScreen(std::string_view bytes) = 0;

  // The width of the screen that shows the typing, in character cells.
  virtual int screenColumns() = 0;
};

}  // namespace korvane
