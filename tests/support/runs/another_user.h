#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/runs/whole_run.h"

namespace korvane::testing {

// A built program run as another user (user and group 65534, no other groups), as the tests of
// permissions need. Only a process that may change its user can start it: failure() says why not.
// The user runs a copy of the program in a scratch directory of its own that it may enter, since
// the build's place may be closed to others (a clone in a home of mode 700).
class AnotherUser {
 public:
  explicit AnotherUser(const std::filesystem::path& program);

  // Empty when programs can be run as that user, else why not, for the test's skip message.
  const std::string& failure() const { return failure_; }
  // The copy of the program to start, and the command prefix that starts it as that user.
  const std::filesystem::path& program() const { return program_; }
  const std::vector<std::string>& prefix() const { return prefix_; }
  // Options that run the copy as that user in `workingDir`.
  RunOptions options(const std::filesystem::path& workingDir) const;

 private:
  ScratchDir copy_;
  std::filesystem::path program_;
  std::vector<std::string> prefix_;
  std::string failure_;
};

}  // namespace korvane::testing
