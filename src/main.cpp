#include <csignal>

#include "conversion/conversion_run.h"
#include "services/console.h"
#include "services/console_host.h"
#include "services/program_end.h"
#include "services/terminal_keyboard.h"

int main() {
  using namespace korvane;
  // A closed standard output must not change how the program ends.
  std::signal(SIGPIPE, SIG_IGN);

  PosixConsoleHost consoleHost;
  TerminalKeyboard keyboard(consoleHost);
  Console console(consoleHost, keyboard);
  ProgramEnd end(console);
  ConversionRun conversion(console);
  return end.run([&] { conversion.run(); });
}
