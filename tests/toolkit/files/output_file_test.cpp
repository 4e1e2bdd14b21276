// The rule of a file a tool writes, in process: an interrupt that comes while the new file stands
// beside the old one ends the tool with the old file as it was and nothing beside it, an ignored
// one changes nothing, the new file has no name until it is whole, and a write past the
// file-size limit fails as any other.
#include "toolkit/files/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/runs/whole_run.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {
namespace {

namespace fs = std::filesystem;

// Runs `write` in a child with the signal's action `action` and no core file; its end: the
// signal that ended it, else -1 for a ToolFailure naming the file by `cause`, else 0 when it
// returned.
template <class Write>
int endOfChild(int signal, void (*action)(int), Write write, const std::string& cause = "") {
  const pid_t pid = fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(signal, action);
    try {
      write();
    } catch (const ToolFailure& failure) {
      _exit(failure.message.ends_with(": " + cause) ? 1 : 2);
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
  if (WIFSIGNALED(status)) return WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << status;
  return WIFEXITED(status) && WEXITSTATUS(status) == 1 ? -1 : 0;
}

std::size_t filesIn(const fs::path& dir) {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(OutputFile, AnInterruptWhileTheNewFileIsBesideTheOldEndsTheToolAndLeavesTheOld) {
  testing::ScratchDir dir;
  const std::string name = (dir / "font.out").string();
  // SIGPIPE as a write of notes to a closed pipe raises it.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    SCOPED_TRACE(strsignal(signal));
    // Between two writes, and after the last write before the new file is put in place.
    for (const bool betweenWrites : {true, false}) {
      testing::writeFile(name, "old");
      const int end = endOfChild(signal, SIG_DFL, [&] {
        OutputFile file(name);
        file.write("new, ");
        if (betweenWrites) raise(signal);
        file.write("whole");
        if (!betweenWrites) raise(signal);
        file.commit();
      });
      EXPECT_EQ(end, signal);
      EXPECT_EQ(testing::readFile(name), "old");
      EXPECT_EQ(filesIn(dir.path()), 1u);
    }
    // A signal the tool was started to ignore is not held back to end it: the file is written.
    testing::writeFile(name, "old");
    EXPECT_EQ(endOfChild(signal, SIG_IGN,
                         [&] {
                           OutputFile file(name);
                           file.write("new, ");
                           raise(signal);
                           file.write("whole");
                           file.commit();
                         }),
              0);
    EXPECT_EQ(testing::readFile(name), "new, whole");
    EXPECT_EQ(filesIn(dir.path()), 1u);
  }
  // Past the rename the new file is whole in place, and the interrupt is taken after it.
  EXPECT_EQ(endOfChild(SIGTERM, SIG_DFL,
                       [&] {
                         writeWholeFile(name, "new");
                         raise(SIGTERM);
                       }),
            SIGTERM);
  EXPECT_EQ(testing::readFile(name), "new");
}

// Whatever ends the tool while it writes, SIGKILL too, the directory never shows the new file:
// it has no name until it is whole, where the file system makes such files.
TEST(OutputFile, TheNewFileHasNoNameUntilItIsWhole) {
  testing::ScratchDir dir;
  const int probe = open(dir.path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (probe < 0) GTEST_SKIP() << "the file system here makes no file without a name";
  close(probe);
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "over an old file" : "a new file");
    const std::string name = (dir / "font.out").string();
    if (exists) testing::writeFile(name, "old");
    {
      OutputFile file(name);
      file.write("new");
      EXPECT_EQ(filesIn(dir.path()), exists ? 1u : 0u);
      file.commit();
    }
    EXPECT_EQ(testing::readFile(name), "new");
    EXPECT_EQ(filesIn(dir.path()), 1u);
    fs::remove(name);
  }
}

TEST(OutputFile, AWritePastTheFileSizeLimitFailsAndLeavesTheOld) {
  testing::ScratchDir dir;
  const std::string name = (dir / "font.out").string();
  testing::writeFile(name, "old");
  // SIGXFSZ as the tool meets it, not ignored: the rule takes it as a failure.
  EXPECT_EQ(endOfChild(
                SIGXFSZ, SIG_DFL,
                [&] {
                  failWritesPastTheFileSizeLimit();
                  const rlimit limit{4, 4};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  writeWholeFile(name, "longer than the limit");
                },
                "File too large"),
            -1);
  EXPECT_EQ(testing::readFile(name), "old");
  EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(OutputFile, ALinkIsFollowedToTheFileItNamesAndAGivenStreamIsWrittenThrough) {
  testing::ScratchDir dir;
  const fs::path font = dir / "font.out";
  // A relative link, an absolute one, and a chain of links: each stays a link to the file, which
  // takes the new bytes.
  fs::create_symlink("font.out", dir / "relative");
  fs::create_symlink(font, dir / "absolute");
  fs::create_symlink("relative", dir / "chain");
  for (const char* link : {"relative", "absolute", "chain"}) {
    SCOPED_TRACE(link);
    testing::writeFile(font, "old");
    writeWholeFile((dir / link).string(), std::string("new by ") + link);
    EXPECT_TRUE(fs::is_symlink(dir / link));
    EXPECT_EQ(testing::readFile(font), std::string("new by ") + link);
    EXPECT_EQ(filesIn(dir.path()), 4u);
  }
  // A descriptor named by /dev/fd/N or /proc/self/fd/N takes the bytes where it stands: the file
  // it is open on is not replaced.
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    SCOPED_TRACE(prefix);
    testing::writeFile(font, "");
    const int fd = ::open(font.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "before, ", 8), 8);
    writeWholeFile(prefix + std::to_string(fd), "after");
    close(fd);
    EXPECT_EQ(testing::readFile(font), "before, after");
  }
}

TEST(OutputFile, TheNewFileTakesEveryBitOfTheOldOnesModeAndAStaleNewNameIsPassedOver) {
  testing::ScratchDir dir;
  const fs::path font = dir / "font.out";
  for (const mode_t mode : {0644u, 0600u, 02755u, 01644u, 04750u}) {
    SCOPED_TRACE(mode);
    testing::writeFile(font, "old");
    ASSERT_EQ(chmod(font.c_str(), mode), 0);
    writeWholeFile(font.string(), "new");
    struct stat status {};
    ASSERT_EQ(stat(font.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
  }
  // A new file's name left by a tool that ended before it could remove it.
  const fs::path stale = dir / (".korvane-" + std::to_string(getpid()) + "-0");
  testing::writeFile(stale, "stale");
  writeWholeFile(font.string(), "newer");
  EXPECT_EQ(testing::readFile(font), "newer");
  EXPECT_EQ(testing::readFile(stale), "stale");
}

TEST(OutputFile, ASignalThatWhoeverStartedTheToolHoldsBackStaysTheirs) {
  testing::ScratchDir dir;
  const std::string name = (dir / "font.out").string();
  testing::writeFile(name, "old");
  // Blocked and pending before the tool begins: the file is written, and the signal stays
  // pending, not taken for one that came while the new file stood.
  EXPECT_EQ(endOfChild(SIGTERM, SIG_DFL,
                       [&] {
                         sigset_t term;
                         sigemptyset(&term);
                         sigaddset(&term, SIGTERM);
                         sigprocmask(SIG_BLOCK, &term, nullptr);
                         raise(SIGTERM);
                         writeWholeFile(name, "new");
                         sigset_t pending;
                         sigpending(&pending);
                         if (sigismember(&pending, SIGTERM) != 1) _exit(3);
                       }),
            0);
  EXPECT_EQ(testing::readFile(name), "new");
}

}  // namespace
}  // namespace korvane::toolkit
