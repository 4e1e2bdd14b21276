/*
 * Runs the built programs for the tests and makes the small fonts they are compared with. Both run
 * functions fill a RunOptions for runProgram. The three one-letter builders share one header and
 * one row pattern, so a change to either must be made in all three.
 */
#include "pfn_runner.h"

#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "support/reference.h"

namespace korvane::testing {
namespace {

const std::string oneLetterHeader = headerOf("ONELETTER");

// `row` once for each of a letter's rows.
std::string everyRow(const std::string& row) {
  std::string text;
  for (std::size_t i = 0; i < layout::letterRows; ++i) text += row;
  return text;
}

}  // namespace

RunResult runPfn(const std::vector<std::string>& arguments, const std::filesystem::path& workingDir,
                 const std::string& input, const std::vector<std::string>& prefix) {
  RunOptions options;
  options.program = KORVANE_PFN_BINARY;
  options.arguments = arguments;
  options.workingDir = workingDir;
  options.prefix = prefix;
  return runProgram(input, options);
}

std::string convertWithKorvane(const std::filesystem::path& dir, const std::string& name) {
  RunOptions options;
  options.workingDir = dir;
  // An output left by an earlier run in this directory would otherwise be read as the result of
  // this one.
  std::filesystem::remove(dir / "OUT.CPF");
  const RunResult run = runProgram(name + "\r\nout.cpf\r\n", options);
  // A failed run is recorded without stopping, so the read below still happens.
  EXPECT_EQ(run.exitStatus, 0);
  return readFile(dir / "OUT.CPF");  // korvane folds names to upper case
}

std::string oneLetterSheet() {
  return "korvane-pfn sheet\nheader " + hexBytes(oneLetterHeader) + "\nletter 0\n" +
         everyRow("#......#\n");
}

std::string oneLetterPfn() { return oneLetterHeader + everyRow("10000001"); }

std::string oneLetterCpf() {
  // Each row's eight pixels pack into one byte, 10000001 giving 0x81; the zero bytes are the empty
  // letter korvane writes last.
  return oneLetterHeader + everyRow("\x81") + std::string(layout::cpfLetterLength, '\0');
}

std::string pfnData(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests" / "pfn" / "data" / name);
}

std::string exampleFile(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / name);
}

}  // namespace korvane::testing
