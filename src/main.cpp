#include <unistd.h>

#include <csignal>

#include "console/console.h"
#include "console/host/posix_console_host.h"
#include "console/host/raw_terminal.h"
#include "console/host/signal_watch.h"
#include "console/host/standard_streams.h"
#include "console/host/terminal_keyboard.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"
#include "files/host/posix_host_file_system.h"

int main() {
  using namespace korvane;
  openClosedStandardStreams();
  // A closed standard output must not change how the program ends.
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit makes the write fail, so that it is reported as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);

  SignalWatch signals;
  RawTerminal terminal(STDIN_FILENO);
  // Only modes that the program changed need setting back before it stops; else a stop signal
  // keeps its usual action.
  if (terminal.active()) signals.watchStops();
  PosixConsoleHost consoleHost(signals);
  TerminalKeyboard keyboard(STDIN_FILENO, terminal, signals);
  Console console(consoleHost, keyboard);
  PosixHostFileSystem fileSystem;
  FileTable files(fileSystem);
  ProgramEnd end(console);
  end.addEndHook([&] { files.closeFiles({}, endHookSite); });
  ConversionRun conversion(console, files);
  int status = end.run([&] { conversion.run(); });
  terminal.restore();  // before the process ends, whichever way the run ended
  return status;
}
