// A whole run whose standard output is a pipe that nobody reads any more.
#include <gtest/gtest.h>

#include "support/whole_run.h"

namespace korvane {
namespace {

using testing::readFile;
using testing::runKorvane;
using testing::RunOptions;
using testing::ScratchDir;
using testing::writeFile;

TEST(ClosedOutput, TheConversionStillRunsToItsEndWithStatusZero) {
  ScratchDir dir;
  writeFile(dir / "in.pfn", "HEADER123" + std::string(128, '1'));
  RunOptions options;
  options.workingDir = dir.path();
  options.outputUnread = true;  // every write to standard output fails
  auto result = runKorvane("in.pfn\r\nout.cpf\r\n", options);
  EXPECT_EQ(result.exitStatus, 0);  // -1 when a signal ended it
  EXPECT_EQ(readFile(dir / "OUT.CPF"),
            "HEADER123" + std::string(16, '\xFF') + std::string(16, '\0'));
}

}  // namespace
}  // namespace korvane
