#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

/// Console fonts made to measure: PSF1 (8 wide) and PSF2, from their glyphs one after the
/// other. The PSF2 header's fields are as the format defines them.
std::string psf1Font(const std::string& glyphs, std::uint8_t height, bool has512 = false);
std::string psf2Font(const std::string& glyphs, std::uint32_t count, std::uint32_t width,
                     std::uint32_t height);

/// A BDF of `count` blank glyphs of 255 x 255 pixels, each given by one row of BITMAP, which
/// FreeType holds whole (8 KiB each) while the file takes some 50 bytes for each.
std::string blankLargeBdf(std::size_t count);

/// The content compressed as a gzip file.
std::string gzipped(const std::string& content);

}  // namespace korvane::testing
