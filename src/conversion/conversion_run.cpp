#include "conversion/conversion_run.h"

#include <string>

#include "services/program_end.h"

namespace korvane {

void ConversionRun::run() {
  console_.writeLine("");
  console_.writeLine("KORVANE ver.1.0");
  console_.writeLine("");
  std::string sourceName = console_.askItem("Old file  : ");
  std::string targetName = console_.askItem("New file  : ");
  if (sourceName.empty() || targetName.empty()) endProgram();
  endProgram();
}

}  // namespace korvane
