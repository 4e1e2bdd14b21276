// Whole runs whose standard streams are not there: a pipe that nobody reads any more, and
// descriptors the program is started without.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "conversion/call_sites.h"
#include "support/console/transcript.h"
#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::readFile;
using testing::RunOptions;
using testing::runProgram;
using testing::ScratchDir;
using testing::writeFile;

const std::string source = testing::headerOf("HEADER123") + std::string(128, '1');
const std::string target =
    testing::headerOf("HEADER123") + std::string(16, '\xFF') + std::string(16, '\0');

TEST(ClosedOutput, TheConversionStillRunsToItsEndWithStatusZero) {
  ScratchDir dir;
  writeFile(dir / "in.pfn", source);
  RunOptions options;
  options.workingDir = dir.path();
  options.outputUnread = true;  // every write to standard output fails
  auto result = runProgram("in.pfn\r\nout.cpf\r\n", options);
  EXPECT_EQ(result.exitStatus, 0);  // -1 when a signal ended it
  EXPECT_EQ(readFile(dir / "OUT.CPF"), target);
}

// Nothing that the program opens for itself takes the number of a closed standard stream: a
// closed input is an input that has ended, a closed output one that takes everything, and
// neither changes the run or its files.
TEST(ClosedStreams, AreTakenForWhatTheyAreAndTheRunEndsWithStatusZero) {
  const std::string endOfInput = testing::banner() + testing::oldPrompt +
                                 testing::report("Input past end of file", site::askSourceName);
  const std::string converted = testing::dialog("in.pfn", "out.cpf") + testing::countLines(1);
  struct Case {
    std::vector<int> closed;
    std::string output;
    bool converts;  // the input's answers reach the program, and it writes the target
  } cases[] = {
      {{0}, endOfInput, false}, {{0, 1}, "", false},    {{0, 2}, endOfInput, false},
      {{1}, "", true},          {{2}, converted, true}, {{1, 2}, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.closed));
    ScratchDir dir;
    writeFile(dir / "in.pfn", source);
    RunOptions options;
    options.workingDir = dir.path();
    options.closedStreams = c.closed;
    options.limit = std::chrono::seconds(20);
    auto result = runProgram("in.pfn\r\nout.cpf\r\n", options);
    if (result.timedOut) {
      ADD_FAILURE() << "the program did not end";
      continue;
    }
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output, c.output);
    if (c.converts) {
      EXPECT_EQ(readFile(dir / "OUT.CPF"), target);
    } else {
      std::vector<std::filesystem::path> left(std::filesystem::directory_iterator(dir.path()), {});
      EXPECT_EQ(left, std::vector<std::filesystem::path>{dir / "in.pfn"});  // no file touched
    }
  }
}

}  // namespace
}  // namespace korvane
