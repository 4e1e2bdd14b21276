/*
 * Checks the text that reaches standard error for each kind of failure, by pointing the descriptor
 * at a temporary file while the failure is thrown and reported.
 */
#include "toolkit/failures/failure_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {
namespace {

// What reportFailure writes to standard error for what `raise` throws.
std::string reported(const std::function<void()>& raise) {
  // Anything still buffered goes to the real standard error before the switch, not into the
  // capture.
  std::fflush(stderr);
  std::FILE* capture = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  try {
    raise();
  } catch (...) {
    // The reporter is given only the program's name, so it has to be called here, while the
    // exception is still being handled.
    reportFailure("korvane-tool");
  }
  // Flushed before the descriptor is put back, so that the report lands in the file.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::string text;
  std::rewind(capture);
  for (int ch; (ch = std::fgetc(capture)) != EOF;) text += static_cast<char>(ch);
  std::fclose(capture);
  return text;
}

TEST(FailureReport, EachFailureIsOneLineAfterTheProgramsNameAndAUsageOnePointsToHelp) {
  const struct {
    std::function<void()> raise;
    std::string text;
  } cases[] = {
      {[] { fail("font.cpf: No such file or directory"); },
       "korvane-tool: font.cpf: No such file or directory\n"},
      {[] { failUsage("no font file given"); },
       "korvane-tool: no font file given\nTry 'korvane-tool --help' for more information.\n"},
      {[] { throw std::bad_alloc(); }, "korvane-tool: out of memory\n"},
      {[] { throw std::length_error("too long"); }, "korvane-tool: too long\n"},
      {[] { throw 7; }, "korvane-tool: an unexpected failure\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(reported(c.raise), c.text);
}

}  // namespace
}  // namespace korvane::toolkit
