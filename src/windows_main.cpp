// korvane as a Windows console program: the same run over the Windows host.
#include <functional>

#include "console/console.h"
#include "console/host/windows_console_host.h"
#include "console/host/windows_console_modes.h"
#include "console/host/windows_console_signals.h"
#include "console/host/windows_keyboard.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"
#include "files/host/windows_host_file_system.h"

int main() {
  using namespace korvane;
  WindowsConsoleSignals signals;
  WindowsConsoleModes modes;
  WindowsConsoleHost consoleHost(modes, signals);
  WindowsKeyboard keyboard(modes, signals);
  Console console(consoleHost, keyboard);
  WindowsHostFileSystem fileSystem;
  FileTable files(fileSystem);
  ProgramEnd end(console);
  // What takes memory is made in the body that the ends run, so that nothing fails outside them.
  auto body = [&] {
    end.addEndHook([&] { files.closeFiles({}, endHookSite); });
    ConversionRun conversion(console, files);
    conversion.run();
  };
  int status = end.run(std::ref(body));  // held by reference, which takes no memory
  modes.restore();                       // before the process ends, whichever way the run ended
  return status;
}
