#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/font_builders.h"
#include "support/runs/whole_run.h"

namespace korvane::testing {

/// Runs the built korvane-pfn with these arguments in `workingDir`, standard input from
/// `input`, both output streams to files, under the command prefix (for instance to change
/// user).
RunResult runPfn(const std::vector<std::string>& arguments,
                 const std::filesystem::path& workingDir = std::filesystem::current_path(),
                 const std::string& input = "", const std::vector<std::string>& prefix = {});

/// Converts the PFN file `name` in `dir` with the built korvane, answering its two questions
/// from redirected input, and gives the CPF it wrote.
std::string convertWithKorvane(const std::filesystem::path& dir, const std::string& name);

/// A font of one letter, a box's two sides, under a header of the layout's length: as a sheet,
/// as the PFN that sheet makes, and as the CPF korvane writes of that PFN. For the runs that are
/// about the files written rather than about what they hold.
std::string oneLetterSheet();
std::string oneLetterPfn();
std::string oneLetterCpf();

/// A file of the tests' own data, or of the examples.
std::string pfnData(const std::string& name);
std::string exampleFile(const std::string& name);

}  // namespace korvane::testing
