// korvane as a Windows console program: the same run over the Windows host.
#include "console/host/windows/windows_console_host.h"
#include "console/host/windows/windows_console_modes.h"
#include "console/host/windows/windows_console_signals.h"
#include "console/host/windows/windows_keyboard.h"
#include "conversion/converter_program.h"
#include "files/host/windows/windows_host_file_system.h"

int main() {
  using namespace korvane;
  WindowsConsoleSignals signals;
  WindowsConsoleModes modes;
  WindowsConsoleHost consoleHost(modes, signals);
  WindowsKeyboard keyboard(modes, signals);
  WindowsHostFileSystem fileSystem;
  const int status = runConverter(consoleHost, keyboard, fileSystem);
  modes.restore();  // before the process ends, whichever way the run ended
  return status;
}
