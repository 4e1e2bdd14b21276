#include <unistd.h>

#include <csignal>

#include "console/host/posix/last_resort.h"
#include "console/host/posix/posix_console_host.h"
#include "console/host/posix/raw_terminal.h"
#include "console/host/posix/signal_watch.h"
#include "console/host/posix/standard_streams.h"
#include "console/host/posix/terminal_keyboard.h"
#include "conversion/converter_program.h"
#include "files/host/posix/posix_host_file_system.h"

int main() {
  using namespace korvane;
  installLastResort(STDIN_FILENO);
  openClosedStandardStreams();
  // A closed standard output must not change how the program ends.
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit makes the write fail, so that it is reported as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);

  SignalWatch signals;
  RawTerminal terminal(STDIN_FILENO);
  // Only modes that the program changed need setting back before it stops; else a stop signal
  // keeps its usual action. Nothing here takes memory, so nothing can fail outside the ends.
  if (terminal.active()) signals.watchStops();
  PosixConsoleHost consoleHost(signals);
  TerminalKeyboard keyboard(STDIN_FILENO, terminal, signals);
  PosixHostFileSystem fileSystem;
  const int status = runConverter(consoleHost, keyboard, fileSystem);
  terminal.restore();  // before the process ends, whichever way the run ended
  return status;
}
