/*
 * Prepares a copy of a program that user and group 65534 can start, and builds the run options
 * that start it through setpriv. One trial run finds out whether the change of user works, and
 * later objects share its result. The constructor makes the copy only when that trial succeeded.
 */
#include "support/runs/another_user.h"

#include <unistd.h>

#include <cstdlib>

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> asNobody = {"setpriv", "--reuid=65534", "--regid=65534",
                                           "--clear-groups"};

// Why this process cannot start programs as that user, empty when it can. Asked of the host once:
// root in a container may still be refused the change.
const std::string& changeRefused() {
  static const std::string refused = [] {
    if (geteuid() != 0) return std::string("changing the user needs root");
    RunOptions probe;
    probe.program = "true";
    probe.prefix = asNobody;
    probe.workingDir = "/";
    const RunResult result = runProgram("", probe);
    if (result.exitStatus == 0) return std::string();
    std::string said = result.errors.substr(0, result.errors.find('\n'));
    return "setpriv cannot become user 65534 here: " + said;
  }();
  return refused;
}

}  // namespace

// After a failure program_ and prefix_ stay empty, and options() would then start korvaneProgram()
// as the current user, so check failure() first.
AnotherUser::AnotherUser(const fs::path& program) : failure_(changeRefused()) {
  if (!failure_.empty()) return;
  // mkdtemp made the directory with mode 700; 755 lets the other user enter it.
  fs::permissions(copy_.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
  program_ = copy_ / program.filename().string();
  fs::copy_file(program, program_);
  fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  prefix_ = asNobody;
}

RunOptions AnotherUser::options(const fs::path& workingDir) const {
  RunOptions options;
  options.program = program_;
  options.prefix = prefix_;
  options.workingDir = workingDir;
  return options;
}

}  // namespace korvane::testing
