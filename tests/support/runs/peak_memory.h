#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/runs/whole_run.h"

namespace korvane::testing {

/// Whether GNU time, which peakOfRun runs under, is installed; the message to skip with if not.
std::string peakMeasureMissing();

/// A whole run of `program` in `dir` with its largest resident size in KiB, as GNU time tells
/// it. Time's child is forked from time itself, so the figure is the program's own: a child
/// forked from the test process would count this process's memory as its own.
struct PeakRun {
  long kilobytes = 0;
  RunResult run;
};
PeakRun peakOfRun(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& dir);

}  // namespace korvane::testing
