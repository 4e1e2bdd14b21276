#pragma once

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
  std::string output;  // every byte of standard output
  int exitStatus = -1;  // -1 when the process did not exit normally
};

struct RunOptions {
  std::filesystem::path workingDir = std::filesystem::current_path();
  // Runs the program under this command prefix, for instance to change user.
  std::vector<std::string> prefix;
  // Takes standard input from this file instead of the given bytes.
  std::filesystem::path inputFile;
  // Standard output is a pipe whose reading end is already closed: every write to it fails.
  bool outputUnread = false;
};

// Runs the built program with standard input from `input` (a file) and standard output to a
// file, and waits for it.
RunResult runKorvane(const std::string& input, const RunOptions& options = {});

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace korvane::testing
