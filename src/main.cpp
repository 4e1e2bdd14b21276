#include <csignal>

#include "conversion/conversion_run.h"
#include "services/console.h"
#include "services/console_host.h"
#include "services/file_table.h"
#include "services/host_file_system.h"
#include "services/program_end.h"
#include "services/terminal_keyboard.h"

int main() {
  using namespace korvane;
  // A closed standard output must not change how the program ends.
  std::signal(SIGPIPE, SIG_IGN);
  // A file-size limit makes the write fail, so that it is reported as a full disk.
  std::signal(SIGXFSZ, SIG_IGN);

  PosixConsoleHost consoleHost;
  TerminalKeyboard keyboard(consoleHost);
  Console console(consoleHost, keyboard);
  PosixHostFileSystem fileSystem;
  FileTable files(fileSystem);
  ProgramEnd end(console);
  end.addEndHook([&] { files.closeFiles({}); });
  ConversionRun conversion(console, files);
  return end.run([&] { conversion.run(); });
}
