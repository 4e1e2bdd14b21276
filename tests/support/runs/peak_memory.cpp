/*
 * Measures a program's peak memory by having runProgram start it under GNU time, which writes the
 * figure to a file of its own in the run's directory, apart from the program's standard error. The
 * time program must exist at its fixed path, so peakMeasureMissing is to be asked before
 * peakOfRun.
 */
#include "support/runs/peak_memory.h"

#include <fstream>
#include <iterator>

namespace korvane::testing {

namespace {
constexpr const char* timeProgram = "/usr/bin/time";
}

std::string peakMeasureMissing() {
  if (std::filesystem::exists(timeProgram)) return "";
  return "the package time is not installed (apt-get install time)";
}

PeakRun peakOfRun(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& dir) {
  const std::filesystem::path figureFile = dir / "time.peak";
  RunOptions options;
  options.program = timeProgram;
  options.arguments = {"-f", "%M", "-o", figureFile.string(), program.string()};
  options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
  options.workingDir = dir;
  PeakRun peak;
  peak.run = runProgram("", options);
  // The figure is the last line, after a line on the status when it is not 0.
  std::ifstream in(figureFile);
  std::string figures{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  while (!figures.empty() && figures.back() == '\n') figures.pop_back();
  const std::size_t line = figures.rfind('\n');
  // Without a newline the whole text is the figure; "status line\n5120" gives 5120. Text that
  // doesn't start with a number makes stol throw.
  peak.kilobytes = std::stol(figures.substr(line == std::string::npos ? 0 : line + 1));
  std::filesystem::remove(figureFile);
  return peak;
}

}  // namespace korvane::testing
