#pragma once

#include "services/console.h"

namespace korvane {

// The program's main line: banner, the two names, the conversion, the count. It runs once and
// never returns; it ends in endProgram, raiseError or breakProgram.
class ConversionRun {
 public:
  explicit ConversionRun(Console& console) : console_(console) {}

  [[noreturn]] void run();

 private:
  Console& console_;
};

}  // namespace korvane
