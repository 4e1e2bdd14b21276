// Memory that runs out at any request of a whole run, redirected: the run never aborts, ends with
// status 0, and shows what it got to, then the report of error 7, or, where not even an error could
// be raised, one plain line on standard error.
#include "support/runs/allocation_sweep.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference.h"
#include "support/runs/whole_run.h"

namespace korvane::testing {
namespace {

TEST(AllocationSweep, EveryRequestThatFailsEndsTheRunThroughItsEnds) {
  if (failingAllocation(AllocationFailure::one, 0).empty()) {
    GTEST_SKIP() << "no failing allocator in this build";
  }
  ScratchDir dir;
  writeFile(dir / "FONT.PFN", testing::headerOf("HEADER123") + std::string(128 * 2 + 5, '1'));
  const std::string answers = "font.pfn\r\nout.cpf\r\n";
  RunOptions options;
  options.workingDir = dir.path();
  options.prefix = failingAllocation(AllocationFailure::one, 0, (dir / "count").string());
  const RunResult whole = runProgram(answers, options);
  ASSERT_EQ(whole.exitStatus, 0);
  ASSERT_NE(whole.output.find("  3 Letters converted"), std::string::npos) << whole.output;
  const std::string target = readFile(dir / "OUT.CPF");
  const unsigned long requests = std::stoul(readFile(dir / "count"));
  ASSERT_GT(requests, 0u);

  for (AllocationFailure failure : {AllocationFailure::one, AllocationFailure::fromThere}) {
    for (unsigned long k = 1; k <= requests + 1; ++k) {
      SCOPED_TRACE((failure == AllocationFailure::one ? "request " : "from request ") +
                   std::to_string(k));
      std::filesystem::remove(dir / "OUT.CPF");
      options.prefix = failingAllocation(failure, k);
      const RunResult run = runProgram(answers, options);
      EXPECT_EQ(run.exitStatus, 0) << run.errors;
      const bool lastResort = run.errors == lastResortLine;
      EXPECT_TRUE(lastResort || run.errors.empty()) << run.errors;
      EXPECT_TRUE(endsAsMemoryAllows(run.output, whole.output, lastResort)) << run.output;
      if (run.output == whole.output) {
        EXPECT_EQ(readFile(dir / "OUT.CPF"), target);
      }
    }
  }
}

}  // namespace
}  // namespace korvane::testing
