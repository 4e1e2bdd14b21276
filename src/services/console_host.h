#pragma once

#include <optional>
#include <string_view>

#include "services/signal_watch.h"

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

// The process's own standard streams. Waiting for redirected input ends on SIGINT (an
// interrupt), and on SIGTERM or SIGHUP, which end the run.
class PosixConsoleHost : public ConsoleHost {
 public:
  explicit PosixConsoleHost(SignalWatch& signals) : signals_(signals) {}
  ~PosixConsoleHost() override;
  PosixConsoleHost(const PosixConsoleHost&) = delete;
  PosixConsoleHost& operator=(const PosixConsoleHost&) = delete;

  bool inputIsConsole() override;
  bool outputIsConsole() override;
  std::optional<unsigned char> readInputByte() override;
  bool interrupted() override;
  void writeOutput(std::string_view bytes) override;
  void writeScreen(std::string_view bytes) override;
  int screenColumns() override;

 private:
  int screenFd();
  bool inputCanWait();  // standard input is not a regular file, so a read of it may wait

  SignalWatch& signals_;
  bool interrupted_ = false;
  int screenFd_ = -2;         // -2 until first needed, -1 when there is no way to the terminal
  bool ownsScreenFd_ = false;
  std::optional<bool> inputCanWait_;
};

// Writes every byte to a descriptor, going on after interruptions; gives up quietly on failure.
void writeAll(int fd, std::string_view bytes);

}  // namespace korvane
