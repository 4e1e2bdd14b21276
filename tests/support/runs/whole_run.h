#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// A scratch directory of its own for one test, removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  std::string output;      // every byte of standard output
  std::string errors;      // every byte of standard error
  int exitStatus = -1;     // -1 when the process did not exit normally
  bool timedOut = false;   // it was still running at the limit, and was killed
  long peakKilobytes = 0;  // the most memory it held at once (its resident set, ru_maxrss)
};

// The korvane that whole runs start: the program that KORVANE_RUN_PROGRAM names when it is set (a
// wrapper that starts another build of it, say), else the one built beside the tests.
std::string korvaneProgram();

struct RunOptions {
  // The built program to start, korvaneProgram() when none is named, and its arguments.
  std::filesystem::path program;
  std::vector<std::string> arguments;
  std::filesystem::path workingDir = std::filesystem::current_path();
  // Runs the program under this command prefix, for instance to change user.
  std::vector<std::string> prefix;
  // Takes standard input from this file instead of the given bytes.
  std::filesystem::path inputFile;
  // Standard output is a pipe whose reading end is already closed: every write to it fails.
  bool outputUnread = false;
  // Standard descriptors (0, 1, 2) that the program starts with closed, as some service managers
  // start programs. A closed output records nothing.
  std::vector<int> closedStreams;
  // A run that takes longer is killed: a hang fails the test instead of holding it.
  std::chrono::seconds limit{60};
};

// Runs a built program, korvaneProgram() or the one the options name, with standard input from
// `input` (a file) and standard output and standard error to files, and waits for it, up to the
// options' limit.
RunResult runProgram(const std::string& input, const RunOptions& options = {});

// The same of a built program with these arguments in `dir`, standard input empty.
RunResult runBuilt(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& dir);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace korvane::testing
