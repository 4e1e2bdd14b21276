// A whole run whose standard output is a pipe that nobody reads any more.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/whole_run.h"

extern char** environ;

namespace korvane {
namespace {

using testing::readFile;
using testing::ScratchDir;
using testing::writeFile;

TEST(ClosedOutput, TheConversionStillRunsToItsEndWithStatusZero) {
  ScratchDir dir;
  writeFile(dir / "answers", "in.pfn\r\nout.cpf\r\n");
  writeFile(dir / "in.pfn", "HEADER123" + std::string(128, '1'));

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // every write to standard output now fails

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (dir / "answers").c_str(), O_RDONLY,
                                   0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addchdir_np(&actions, dir.path().c_str());
  char program[] = KORVANE_BINARY;
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string packed = readFile(dir / "OUT.CPF");
  EXPECT_EQ(packed, "HEADER123" + std::string(16, '\xFF') + std::string(16, '\0'));
}

}  // namespace
}  // namespace korvane
