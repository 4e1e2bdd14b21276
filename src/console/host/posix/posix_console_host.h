#pragma once

#include <optional>
#include <string_view>

#include "console/console_host.h"
#include "console/host/posix/signal_watch.h"

namespace korvane {

/// The process's own standard streams. Waiting for redirected input ends on SIGINT (an
/// interrupt), and on SIGTERM, SIGQUIT or SIGHUP (a hang-up); the read says which.
class PosixConsoleHost : public ConsoleHost {
 public:
  explicit PosixConsoleHost(SignalWatch& signals) : signals_(signals) {}
  ~PosixConsoleHost() override;
  PosixConsoleHost(const PosixConsoleHost&) = delete;
  PosixConsoleHost& operator=(const PosixConsoleHost&) = delete;

  bool inputIsConsole() override;
  bool outputIsConsole() override;
  ByteRead readInputByte() override;
  void writeOutput(std::string_view bytes) override;
  void writeScreen(std::string_view bytes) override;
  /// As the terminal tells it; the VT100's 80 columns or 24 rows where it does not tell.
  ScreenSize screenSize() override;
  /// Not when TERM is unset, empty or "dumb": such a terminal is written no control sequence.
  bool screenMovesCursor() override;

 private:
  int screenFd();
  bool inputCanWait();  // standard input is not a regular file, so a read of it may wait

  SignalWatch& signals_;
  int screenFd_ = -2;  // -2 until first needed, -1 when there is no way to the terminal
  bool ownsScreenFd_ = false;
  std::optional<bool> inputCanWait_;
};

}  // namespace korvane
