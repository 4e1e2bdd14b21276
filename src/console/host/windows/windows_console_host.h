#pragma once

#include <string_view>

#include "console/console_host.h"
#include "console/host/windows/windows_console_modes.h"
#include "console/host/windows/windows_console_signals.h"

namespace korvane {

// The process's own standard handles. A standard stream is the console when the console takes
// it for one of its own handles; a file, a pipe, the null device or any other device is
// redirected. A stream that the process was started without reads as an input that has ended
// and takes every write, keeping nothing. Waiting for redirected input ends on an interrupt or
// a hang-up that the console signals; the read says which.
class WindowsConsoleHost : public ConsoleHost {
 public:
  WindowsConsoleHost(WindowsConsoleModes& modes, WindowsConsoleSignals& signals)
      : modes_(modes), signals_(signals) {}

  bool inputIsConsole() override;
  bool outputIsConsole() override;
  ByteRead readInputByte() override;
  void writeOutput(std::string_view bytes) override;
  // To the console's screen.
  void writeScreen(std::string_view bytes) override;
  // The visible window of the console's screen; 80 columns and 24 rows where there is none.
  ScreenSize screenSize() override;
  // Where the screen took the virtual-terminal mode.
  bool screenMovesCursor() override;

 private:
  WindowsConsoleModes& modes_;
  WindowsConsoleSignals& signals_;
};

}  // namespace korvane
