// Whole runs of korvane-pfn over OpenType bitmap fonts made to measure from a real one.
#include <gtest/gtest.h>

#include <filesystem>

#include "pfn_runner.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path terminus = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";

TEST(OpenTypeFonts, AStrikesCellIsAsWideAsItsM) {
  if (!fs::exists(terminus)) GTEST_SKIP() << terminus << " is not installed (fonts-terminus-otb)";
  ScratchDir dir;
  RunOptions options;
  options.program = "/usr/bin/python3";
  options.arguments = {
      (fs::path(KORVANE_SOURCE_DIR) / "tests" / "pfn" / "data" / "narrow_m.py").string(),
      terminus.string(), (dir / "m.otb").string()};
  const RunResult made = runProgram("", options);
  if (made.exitStatus != 0) GTEST_SKIP() << "no fontTools (python3-fonttools): " << made.errors;
  // Every other glyph is as wide as before: the cells are the M's, 5 pixels wide.
  const RunResult run = runPfn({"--size", "5x16", "m.otb", "out.pfn"}, dir.path());
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  EXPECT_EQ(runPfn({"--size", "8x16", "m.otb", "out.pfn"}, dir.path()).errors,
            "korvane-pfn: m.otb: no strike of 8 x 16; the font holds 5 x 12, 5 x 14, 5 x 16, "
            "5 x 18, 5 x 20, 5 x 22, 5 x 24, 5 x 28, 5 x 32\n");
}

}  // namespace
}  // namespace korvane::testing
