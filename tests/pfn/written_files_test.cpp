// Whole runs of both tools writing a file, by the one rule they share: a regular or missing file
// replaced whole, a link followed, a device, a FIFO or a standard stream (by any name) written
// through, and a file that cannot or must not be replaced (another kind, read-only) left as it
// was, also when the run is interrupted or killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>

#include "conversion/font_layouts.h"
#include "pfn_runner.h"
#include "support/runs/another_user.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// Every file in the directory, by name.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A tool's job that writes a file, and the bytes it writes.
struct Writer {
  std::string tool;
  std::string program;
  std::vector<std::string> before;  // the arguments before OUT
  std::vector<std::string> after;   // and after it
  std::string bytes;

  // The run in `dir`, under the prefix, or with the options given (another user's, say).
  RunResult run(const fs::path& dir, const std::string& out,
                const std::vector<std::string>& prefix = {}) const {
    RunOptions options;
    options.program = program;
    options.workingDir = dir;
    options.prefix = prefix;
    return run(options, out);
  }
  RunResult run(RunOptions options, const std::string& out) const {
    options.arguments = before;
    options.arguments.push_back(out);
    options.arguments.insert(options.arguments.end(), after.begin(), after.end());
    return runProgram("", options);
  }
};

// Both tools' writers, their inputs put in `dir` and readable by anyone.
std::vector<Writer> writersIn(const fs::path& dir) {
  writeFile(dir / "one.sheet", oneLetterSheet());
  writeFile(dir / "font.cpf", oneLetterCpf());
  fs::permissions(dir, fs::perms::all);
  Writer pfn{"korvane-pfn", KORVANE_PFN_BINARY, {"one.sheet"}, {}, oneLetterPfn()};
  Writer view{"korvane-view", KORVANE_VIEW_BINARY, {"--png"}, {"font.cpf"}, ""};
  ScratchDir reference;
  writeFile(reference / "font.cpf", oneLetterCpf());
  EXPECT_EQ(view.run(reference.path(), "sheet.png").exitStatus, 0);
  view.bytes = readFile(reference / "sheet.png");
  return {pfn, view};
}

mode_t modeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode;
}

TEST(WrittenFiles, ARegularOrMissingFileIsReplacedWholeThroughAShortNameBesideIt) {
  ScratchDir dir;
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    const std::vector<std::string> inputs = filesIn(dir.path());
    // Names of 237 to 255 bytes leave no room for a temporary name made longer from them.
    const struct {
      std::string out;
      bool exists;
    } cases[] = {
        {"old.out", true},
        {"new.out", false},
        {std::string(237, 'a'), false},
        {std::string(255, 'b'), true},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.out.size());
      if (c.exists) {
        writeFile(dir / c.out, "old");
        chmod((dir / c.out).c_str(), 0604);
      }
      const RunResult run = writer.run(dir.path(), c.out);
      EXPECT_EQ(run.errors, "");
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(readFile(dir / c.out), writer.bytes);
      const mode_t mask = umask(0);
      umask(mask);
      EXPECT_EQ(modeOf(dir / c.out), S_IFREG | (c.exists ? 0604 : 0666 & ~mask));
      std::vector<std::string> expected = inputs;
      expected.push_back(c.out);
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(filesIn(dir.path()), expected);  // nothing left beside it
      fs::remove(dir / c.out);
    }
  }
}

// Names swapped by a slip: an existing target that holds another kind than the job writes is
// refused naming what it holds, and the target is left as it was. The same kind, or a file of no
// kind told, is replaced.
TEST(WrittenFiles, ATargetOfAnotherKindIsRefusedNamingWhatItHolds) {
  ScratchDir dir;
  const std::vector<Writer> writers = writersIn(dir.path());
  const std::string png = writers[1].bytes;
  // Each job that writes a file, and two that name the image where the font goes, which is read
  // first and is no font.
  const Writer pfnOfASheet{"korvane-pfn", KORVANE_PFN_BINARY, {"one.sheet"}, {}, ""};
  const Writer sheetOfACpf{"korvane-pfn", KORVANE_PFN_BINARY, {"--sheet", "font.cpf"}, {}, ""};
  const Writer psfOfACpf{"korvane-pfn", KORVANE_PFN_BINARY, {"--psf", "font.cpf"}, {}, ""};
  const Writer pngOfACpf{"korvane-view", KORVANE_VIEW_BINARY, {"--png"}, {"font.cpf"}, ""};
  const Writer pngOfAnImage{"korvane-view", KORVANE_VIEW_BINARY, {"--png"}, {"sheet.png"}, ""};
  const Writer pfnOfAnImage{"korvane-pfn", KORVANE_PFN_BINARY, {"sheet.png"}, {}, ""};
  const std::string sheet = oneLetterSheet();
  const std::string cpf = oneLetterCpf();
  const std::string pfn = oneLetterPfn();
  const std::string slip = ": name a new file, or remove it first";
  ASSERT_EQ(psfOfACpf.run(dir.path(), "made.psf").exitStatus, 0);
  const std::string psfBytes = readFile(dir / "made.psf");
  fs::remove(dir / "made.psf");
  const struct {
    const Writer& job;
    std::string target, held;  // its name and what it holds
    std::string error;         // none where it is replaced
  } cases[] = {
      {pfnOfASheet, "old.png", png, "old.png holds an image, not a PFN font" + slip},
      {sheetOfACpf, "mine.cpf", cpf, "mine.cpf holds a CPF font, not a sheet" + slip},
      {psfOfACpf, "mine.pfn", pfn, "mine.pfn holds a PFN font, not a PSF font" + slip},
      {pngOfACpf, "mine.cpf", cpf, "mine.cpf holds a CPF font, not an image" + slip},
      {pngOfACpf, "mine", psfBytes, "mine holds a PSF font, not an image" + slip},
      // An image named where the font goes is read as the font it holds; the target is what
      // tells the slip.
      {pngOfAnImage, "mine.cpf", cpf, "mine.cpf holds a CPF font, not an image" + slip},
      {pfnOfAnImage, "mine.psf", psfBytes, "mine.psf holds a PSF font, not a PFN font" + slip},
      // The same kind, or nothing any tool tells, is replaced.
      {pfnOfASheet, "old.pfn", pfn + std::string(128, '1'), ""},
      {sheetOfACpf, "old.sheet", sheet + "\n", ""},
      {psfOfACpf, "old.psf", psfBytes + "old", ""},
      {pngOfACpf, "old.png", png + "old", ""},
      {pngOfACpf, "notes", "my notes", ""},
  };
  writeFile(dir / "sheet.png", png);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.job.tool + " " + c.target);
    writeFile(dir / c.target, c.held);
    const std::vector<std::string> before = filesIn(dir.path());
    const RunResult run = c.job.run(dir.path(), c.target);
    if (c.error.empty()) {
      EXPECT_EQ(run.exitStatus, 0) << run.errors;
      EXPECT_NE(readFile(dir / c.target), c.held);
    } else {
      EXPECT_EQ(run.errors, c.job.tool + ": " + c.error + "\n");
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_EQ(readFile(dir / c.target), c.held);
    }
    EXPECT_EQ(filesIn(dir.path()), before);
    fs::remove(dir / c.target);
  }
}

#ifdef KORVANE_NO_UNNAMED_FILES
// Where the file system makes no file without a name, the new file has a short name beside the
// old one until it is whole, and is renamed over it: the rule holds as everywhere else.
TEST(WrittenFiles, WhereNoFileWithoutANameCanBeMadeANamedOneReplacesTheOld) {
  ScratchDir dir;
  const std::vector<std::string> noUnnamedFiles = {
      "env", std::string("LD_PRELOAD=") + KORVANE_NO_UNNAMED_FILES};
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    std::vector<std::string> expected = filesIn(dir.path());
    expected.push_back("old.out");
    std::sort(expected.begin(), expected.end());
    for (const bool exists : {true, false}) {
      SCOPED_TRACE(exists ? "over an old file" : "a new file");
      if (exists) writeFile(dir / "old.out", "old");
      const RunResult run = writer.run(dir.path(), "old.out", noUnnamedFiles);
      EXPECT_EQ(run.errors, "");
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(readFile(dir / "old.out"), writer.bytes);
      EXPECT_EQ(filesIn(dir.path()), expected);
      fs::remove(dir / "old.out");
    }
  }
}
#endif

TEST(WrittenFiles, ALinkIsFollowedToTheFileItNamesWhichIsReplaced) {
  ScratchDir dir;
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    fs::create_directory(dir / "real");
    writeFile(dir / "real" / "font.out", "old");
    fs::create_symlink("real/font.out", dir / "link.out");
    fs::create_symlink("nowhere.out", dir / "real" / "dangling.out");
    EXPECT_EQ(writer.run(dir.path(), "link.out").exitStatus, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.out"));
    EXPECT_EQ(readFile(dir / "real" / "font.out"), writer.bytes);
    // A link that names no file yet makes that file.
    EXPECT_EQ(writer.run(dir.path(), "real/dangling.out").exitStatus, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "real" / "dangling.out"));
    EXPECT_EQ(readFile(dir / "real" / "nowhere.out"), writer.bytes);
    EXPECT_EQ(filesIn(dir / "real"),
              (std::vector<std::string>{"dangling.out", "font.out", "nowhere.out"}));
    fs::remove_all(dir / "real");
    fs::remove(dir / "link.out");
  }
}

// Opens the FIFO's reading end without waiting, so that the writer's open finds a reader; what
// it held is read once the writer has closed it (each tool writes less than a pipe holds).
class FifoReader {
 public:
  explicit FifoReader(const fs::path& fifo)
      : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~FifoReader() { close(fd_); }
  std::string everything() const {
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) bytes.append(buffer, std::size_t(got));
    return bytes;
  }

 private:
  int fd_;
};

TEST(WrittenFiles, AFifoALinkToOneAndStandardOutputAreWrittenThroughNeverReplaced) {
  ScratchDir dir;
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir / "to-pipe");
    for (const std::string out : {"pipe", "to-pipe"}) {
      SCOPED_TRACE(out);
      const FifoReader reader(dir / "pipe");
      const RunResult run = writer.run(dir.path(), out);
      EXPECT_EQ(run.exitStatus, 0) << run.errors;
      EXPECT_EQ(reader.everything(), writer.bytes);
      EXPECT_TRUE(S_ISFIFO(modeOf(dir / "pipe")));
    }
    fs::remove(dir / "pipe");
    fs::remove(dir / "to-pipe");
  }
}

// Standard output is told by what a name opens, not by how it is spelt: a log opened with >>
// keeps its old bytes and takes the new ones after them, a pipe takes the bytes alone (no note
// of korvane-view's after its image). PID is the tool's own process number.
TEST(WrittenFiles, StandardOutputByAnyNameIsWrittenThroughNeverReplaced) {
  ScratchDir dir;
  // The tool in place of the shell that names it, or of the pipeline's subshell.
  const std::vector<std::string> intoALog = {"bash", "-c",
                                             "exec \"$0\" \"${@//PID/$BASHPID}\" >> log"};
  const std::vector<std::string> intoAPipe = {"bash", "-c",
                                              "exec \"$0\" \"${@//PID/$BASHPID}\" | cat"};
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    const std::vector<std::string> inputs = filesIn(dir.path());
    for (const std::string out : {"-", "/dev/stdout", "/dev/fd/1", "/dev/./stdout", "//dev/stdout",
                                  "/dev/fd/../fd/1", "/proc/PID/fd/1"}) {
      SCOPED_TRACE(out);
      writeFile(dir / "log", "the old log\n");
      const RunResult logged = writer.run(dir.path(), out, intoALog);
      EXPECT_EQ(logged.exitStatus, 0) << logged.errors;
      EXPECT_EQ(readFile(dir / "log"), "the old log\n" + writer.bytes);
      fs::remove(dir / "log");
      EXPECT_EQ(filesIn(dir.path()), inputs);
      const RunResult piped = writer.run(dir.path(), out, intoAPipe);
      EXPECT_EQ(piped.errors.find(writer.tool + ":"), std::string::npos) << piped.errors;
      EXPECT_EQ(piped.output, writer.bytes);
    }
  }
}

TEST(WrittenFiles, ACharacterDeviceIsWrittenThroughNeverReplaced) {
  ScratchDir dir;
  // The null device's numbers, made anew in the test's own directory.
  if (mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no character device can be made here: " << std::strerror(errno);
  }
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    const std::vector<std::string> files = filesIn(dir.path());
    const RunResult run = writer.run(dir.path(), "null");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(S_ISCHR(modeOf(dir / "null")));
    EXPECT_EQ(filesIn(dir.path()), files);
  }
}

// What a normal user meets, where the tests' own user is none: the copy of the program run as
// another user, who owns the files made for it. Empty options where no such user can be had.
struct NormalUser {
  std::optional<AnotherUser> other;
  std::string failure;

  explicit NormalUser(const std::string& program) {
    if (geteuid() != 0) return;  // the tests' own user is one
    other.emplace(program);
    failure = other->failure();
  }
  RunOptions options(const Writer& writer, const fs::path& dir) const {
    if (other) return other->options(dir);
    RunOptions options;
    options.program = writer.program;
    options.workingDir = dir;
    return options;
  }
  void own(const fs::path& path) const {
    if (other) {
      EXPECT_EQ(chown(path.c_str(), 65534, 65534), 0) << path;
    }
  }
};

// A target in a directory that takes no new file, and a read-only target, are left as they
// were, and said as the shell's redirection says them; a directory of mode 733 takes new files
// from anyone, who may not list it.
TEST(WrittenFiles, ATargetIsReplacedOnlyWhereTheUserMayWriteItAndItsDirectory) {
  ScratchDir dir;
  const struct {
    std::string folder;
    fs::perms folderMode, fileMode;
    bool owned;  // by the user who runs the tool
    std::string error;
  } cases[] = {
      {"shut", fs::perms(0555), fs::perms(0666), false,
       "shut/old.out: no new file can be made in shut/: Permission denied"},
      {"drop", fs::perms(0733), fs::perms(0666), false, ""},
      {"read-only", fs::perms(0777), fs::perms(0444), true, "read-only/old.out: Permission denied"},
  };
  for (const Writer& writer : writersIn(dir.path())) {
    SCOPED_TRACE(writer.tool);
    const NormalUser user(writer.program);
    if (!user.failure.empty()) GTEST_SKIP() << user.failure;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.folder);
      const fs::path folder = dir / c.folder;
      fs::create_directory(folder);
      writeFile(folder / "old.out", "the old bytes");
      fs::permissions(folder / "old.out", c.fileMode);
      if (c.owned) user.own(folder / "old.out");
      fs::permissions(folder, c.folderMode);
      const RunResult run = writer.run(user.options(writer, dir.path()), c.folder + "/old.out");
      EXPECT_EQ(run.errors, c.error.empty() ? "" : writer.tool + ": " + c.error + "\n");
      EXPECT_EQ(run.exitStatus, c.error.empty() ? 0 : 1);
      EXPECT_EQ(readFile(folder / "old.out"), c.error.empty() ? writer.bytes : "the old bytes");
      fs::permissions(folder, fs::perms::all);
      EXPECT_EQ(filesIn(folder), std::vector<std::string>{"old.out"});
      fs::remove_all(folder);
    }
  }
}

TEST(WrittenFiles, AWritePastTheFileSizeLimitFailsAndLeavesTheOldFileAndNothingBesideIt) {
  ScratchDir dir;
  writeFile(dir / "font.cpf", exampleFile("korvane-expected.cpf"));
  // No file may grow past 1 KiB, which the message takes, and the sheet and the image of the
  // example font do not; SIGXFSZ is not ignored, as a shell's child meets it.
  const std::vector<std::string> limited = {"sh", "-c", "ulimit -f 2; exec \"$0\" \"$@\""};
  const Writer writers[] = {
      {"korvane-pfn", KORVANE_PFN_BINARY, {"--sheet", "font.cpf"}, {}, ""},
      {"korvane-view", KORVANE_VIEW_BINARY, {"--png"}, {"--scale", "16", "font.cpf"}, ""},
  };
  for (const Writer& writer : writers) {
    SCOPED_TRACE(writer.tool);
    writeFile(dir / "old.out", "the old bytes");
    const RunResult run = writer.run(dir.path(), "old.out", limited);
    EXPECT_EQ(run.errors, writer.tool + ": old.out: File too large\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(readFile(dir / "old.out"), "the old bytes");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"font.cpf", "old.out"}));
  }
}

// Whether the process holds a file open in `dir` besides `input`: the new file, with a name or
// without one yet, as /proc shows its descriptors.
bool holdsANewFileIn(pid_t pid, const fs::path& dir, const fs::path& input) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const fs::path held = fs::read_symlink(entry.path(), error);
    if (!error && held.parent_path() == dir && held != input) return true;
  }
  return false;
}

// The largest image the viewer writes takes long enough to write that the signal comes while
// the new file stands beside the old one, which the tool's open descriptors tell. Even SIGKILL,
// which nothing can hold back, leaves nothing beside the old file.
TEST(WrittenFiles, AnInterruptedImageLeavesTheOldOneAndNothingBesideIt) {
  ScratchDir dir;
  // 3,471 rows of 16 letters at scale 16 under their title: the tallest image the viewer writes.
  writeFile(dir / "large.cpf",
            exampleFile("korvane-expected.cpf").substr(0, layout::cpfLettersOffset) +
                std::string(layout::cpfLetterLength * 16 * 3471, '\x5A'));
  // SIGPIPE as a write of notes to a closed pipe raises it; SIGINT once more as a background
  // job of a shell without job control meets it, ignored, which leaves the tool to finish.
  const struct {
    int signal;
    bool ignored;
  } cases[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false}, {SIGQUIT, false},
               {SIGPIPE, false}, {SIGKILL, false}, {SIGINT, true}};
  for (const auto [signal, ignored] : cases) {
    SCOPED_TRACE(strsignal(signal) + std::string(ignored ? ", ignored" : ""));
    writeFile(dir / "sheet.png", "the old image");
    const pid_t pid = fork();
    if (pid == 0) {
      // The signal as a shell's child meets it: not held back, and not ignored but where asked.
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      if (signal != SIGKILL) std::signal(signal, ignored ? SIG_IGN : SIG_DFL);
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      const int null = open("/dev/null", O_RDWR);
      if (null < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || chdir(dir.path().c_str()) != 0) {
        _exit(126);
      }
      execl(KORVANE_VIEW_BINARY, "korvane-view", "--png", "sheet.png", "--scale", "16", "large.cpf",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // Until the new file stands, or the tool has ended without one.
    int status = 0;
    pid_t ended = 0;
    while (!holdsANewFileIn(pid, dir.path(), dir / "large.cpf") &&
           (ended = waitpid(pid, &status, WNOHANG)) == 0) {
      usleep(1000);
    }
    if (ended == 0) {
      kill(pid, signal);
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
    }
    if (ignored) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_TRUE(readFile(dir / "sheet.png").starts_with("\x89PNG"));
      EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"large.cpf", "sheet.png"}));
      continue;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      GTEST_SKIP() << "the image was written whole before the signal came";
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(readFile(dir / "sheet.png"), "the old image");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"large.cpf", "sheet.png"}));
  }
}

}  // namespace
}  // namespace korvane::testing
