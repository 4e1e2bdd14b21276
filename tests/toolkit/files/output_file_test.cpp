// The rule of a file a tool writes, in process: an interrupt that comes while the new file stands
// beside the old one ends the tool with the old file as it was and nothing beside it.
#include "toolkit/files/output_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/runs/whole_run.h"

namespace korvane::toolkit {
namespace {

namespace fs = std::filesystem;

// Runs `write` in a child with the signal not ignored; its end: the signal that ended it, or -1.
template <class Write>
int endOfChild(int signal, Write write) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(signal, SIG_DFL);
    try {
      write();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST(OutputFile, AnInterruptWhileTheNewFileIsBesideTheOldEndsTheToolAndLeavesTheOld) {
  testing::ScratchDir dir;
  const std::string name = (dir / "font.out").string();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    // Between two writes, and after the last write before the new file is put in place.
    for (const bool betweenWrites : {true, false}) {
      testing::writeFile(name, "old");
      const int end = endOfChild(signal, [&] {
        OutputFile file(name);
        file.write("new, ");
        if (betweenWrites) raise(signal);
        file.write("whole");
        if (!betweenWrites) raise(signal);
        file.commit();
      });
      EXPECT_EQ(end, signal);
      EXPECT_EQ(testing::readFile(name), "old");
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
  }
  // Past the rename the new file is whole in place, and the interrupt is taken after it.
  EXPECT_EQ(endOfChild(SIGTERM,
                       [&] {
                         writeWholeFile(name, "new");
                         raise(SIGTERM);
                       }),
            SIGTERM);
  EXPECT_EQ(testing::readFile(name), "new");
}

}  // namespace
}  // namespace korvane::toolkit
