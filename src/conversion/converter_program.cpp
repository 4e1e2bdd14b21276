#include "conversion/converter_program.h"

#include <functional>

#include "console/console.h"
#include "conversion/conversion_run.h"
#include "errors/program_end.h"
#include "files/file_table.h"

namespace korvane {

int runConverter(ConsoleHost& consoleHost, Keyboard& keyboard, HostFileSystem& fileSystem) {
  // Up to the ends nothing takes memory, so nothing can fail outside them; what takes memory is
  // made in the body that they run.
  Console console(consoleHost, keyboard);
  FileTable files(fileSystem);
  ProgramEnd end(console);
  auto body = [&] {
    end.addEndHook([&] { files.closeFiles({}, endHookSite); });
    ConversionRun conversion(console, files);
    conversion.run();
  };
  return end.run(std::ref(body));  // held by reference, which takes no memory
}

}  // namespace korvane
