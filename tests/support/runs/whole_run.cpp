/*
 * Starts a program as a child process with its standard streams bound to files in a scratch
 * directory, polls until it ends or its limit passes, then reads the files back into the result.
 * Because the output goes to files, the child can't stall on a full pipe while the parent only
 * waits. The scratch directory lasts as long as the call, so the results are copied out before it
 * is removed.
 */
#include "support/runs/whole_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace korvane::testing {

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so pattern holds the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A directory whose owner rights were taken away could not be emptied. The error code overloads
  // keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string korvaneProgram() {
  const char* named = std::getenv("KORVANE_RUN_PROGRAM");
  // A variable that is set but empty counts as not set.
  return named != nullptr && *named != '\0' ? named : KORVANE_BINARY;
}

RunResult runProgram(const std::string& input, const RunOptions& options) {
  ScratchDir streams;
  std::filesystem::path inputPath = options.inputFile;
  if (inputPath.empty()) {
    inputPath = streams / "stdin";
    writeFile(inputPath, input);
  }
  std::filesystem::path outputPath = streams / "stdout";
  std::filesystem::path errorsPath = streams / "stderr";

  auto closed = [&](int fd) {
    return std::find(options.closedStreams.begin(), options.closedStreams.end(), fd) !=
           options.closedStreams.end();
  };
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd : options.closedStreams) posix_spawn_file_actions_addclose(&actions, fd);
  if (!closed(STDIN_FILENO)) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
  }
  int unread[2] = {-1, -1};
  if (closed(STDOUT_FILENO)) {
    // nothing to record
  } else if (options.outputUnread) {
    if (pipe(unread) != 0) throw std::runtime_error("pipe failed");
    // With no reader left before the child starts, its writes raise SIGPIPE, or fail with EPIPE
    // where that signal is ignored.
    close(unread[0]);
    posix_spawn_file_actions_adddup2(&actions, unread[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
  }
  if (!closed(STDERR_FILENO)) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0666);
  }
  // The child carries out these actions in the order added: a relative inputFile is opened from
  // the parent's directory, before the move to workingDir.
  posix_spawn_file_actions_addchdir_np(&actions, options.workingDir.c_str());

  std::vector<std::string> words = options.prefix;
  words.push_back(options.program.empty() ? korvaneProgram() : options.program.string());
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the spawn.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (unread[1] >= 0) close(unread[1]);
  if (failed != 0) throw std::runtime_error("cannot start the program");

  RunResult result;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + options.limit;
  struct rusage usage {};
  // With WNOHANG, wait4 returns 0 while the child still runs. After a kill, the blocking wait4
  // reaps it and fills in status and usage.
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A closed or unread stream created no file, which readFile turns into an empty string.
  result.output = readFile(outputPath);
  result.errors = readFile(errorsPath);
  // Exit code 3 gives 3; death by a signal, the kill at the limit included, gives -1.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peakKilobytes = usage.ru_maxrss;
  return result;
}

RunResult runBuilt(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& dir) {
  RunOptions options;
  options.program = program;
  options.arguments = arguments;
  options.workingDir = dir;
  return runProgram("", options);
}

}  // namespace korvane::testing
