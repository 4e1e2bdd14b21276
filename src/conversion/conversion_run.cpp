/*
 * Asks for both names first, then passes the font read from the old file to the writer, so writing
 * starts only once reading has returned.
 */
#include "conversion/conversion_run.h"

#include <string>

#include "conversion/call_sites.h"
#include "conversion/source_font_reader.h"
#include "conversion/target_font_writer.h"
#include "errors/program_end.h"
#include "version.h"

namespace korvane {

void ConversionRun::run() {
  console_.writeLine("");
  console_.writeLine(std::string("KORVANE ver.") + programVersion);
  console_.writeLine("");
  std::string sourceName = console_.askItem("Old file  : ", site::askSourceName);
  std::string targetName = console_.askItem("New file  : ", site::askTargetName);
  // Either name left empty ends the program here, before the reader or writer runs.
  if (sourceName.empty() || targetName.empty()) endProgram();
  sourceFont_ = readSourceFont(files_, sourceName);
  writeTargetFont(files_, targetName, sourceFont_);
  console_.writeLine("");
  console_.writeFormattedLine("### Letters converted", static_cast<float>(sourceFont_.letterCount));
  console_.writeLine("");
  // Returning from a [[noreturn]] function is undefined behaviour, so control must end here.
  endProgram();
}

}  // namespace korvane
