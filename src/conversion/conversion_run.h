#pragma once

#include "console/console.h"
#include "conversion/source_font.h"
#include "files/file_table.h"

namespace korvane {

/// The program's main line: banner, the two names, the conversion, the count.
class ConversionRun {
 public:
  ConversionRun(Console& console, FileTable& files) : console_(console), files_(files) {}

  /// Runs once and never returns: it ends in endProgram, raiseError or breakProgram.
  [[noreturn]] void run();

 private:
  Console& console_;
  FileTable& files_;
  SourceFont sourceFont_;
};

}  // namespace korvane
