// Whole runs in process: the conversion with both standard streams redirected, in a scratch
// directory that holds a source font SRC.PFN made from the input. Every run ends with status 0,
// its output has the dialog's shape, and it leaves no file open. When the answers are exactly
// SRC.PFN and DST.CPF, the target and the closing lines must be what the fonts' layouts and the
// letter packing say, to the byte.
//
// Input: byte 0 chooses what stands in the directory before the run (bits 0-1: no DST.CPF, a
// short one, a long one, or a directory of that name; bit 2: a directory SUB holding Font.Pfn);
// byte 1 is how often the source piece repeats; bytes 2-3 the length of standard input; then
// standard input; the rest is the source piece.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "conversion/converter_program.h"
#include "conversion/font_layouts.h"
#include "errors/runtime_error.h"
#include "files/host/posix/posix_host_file_system.h"
#include "fuzz_check.h"
#include "support/console/scripted_console.h"
#include "support/console/transcript.h"
#include "support/places.h"
#include "support/reference.h"

namespace {

using namespace korvane;
namespace fs = std::filesystem;

const std::string banner = testing::banner() + testing::oldPrompt;
const std::string canonicalAnswers = testing::dialog("SRC.PFN", "DST.CPF");
constexpr std::size_t longestSource = layout::pfnLetterOffset(260);

// The process's own file system, with the scratch directory as the current one (the fuzzer's
// own working directory stays as it is) and every open and creation kept inside it: the fuzzer
// types any name, drive C is the host's root, and the fuzzer runs as root.
class ConfinedFileSystem : public PosixHostFileSystem {
 public:
  explicit ConfinedFileSystem(std::string root) : root_(std::move(root)) {}

  int currentDirectory(std::string& path) override {
    path = root_;
    return 0;
  }
  int openExisting(const std::string& path, HostAccess access, int& handle) override {
    return inside(path) ? PosixHostFileSystem::openExisting(path, access, handle) : EACCES;
  }
  int createEmpty(const std::string& path) override {
    return inside(path) ? PosixHostFileSystem::createEmpty(path) : EACCES;
  }

 private:
  bool inside(std::string_view path) const {
    return path.substr(0, root_.size() + 1) == root_ + "/" &&
           path.find("/..") == std::string_view::npos;
  }
  std::string root_;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string& scratch() {
  static std::string path;
  return path;
}

int openDescriptors() {
  int count = 0;
  if (DIR* fds = opendir("/proc/self/fd")) {
    while (readdir(fds) != nullptr) ++count;
    closedir(fds);
  }
  return count;
}

void emptyScratch() {
  for (const auto& entry : fs::directory_iterator(scratch())) fs::remove_all(entry.path());
}

void checkCanonicalRun(const std::string& output, const std::string& source,
                       const std::string& oldTarget) {
  std::string rest = output.substr(canonicalAnswers.size());
  const testing::ReferenceTarget expected = testing::referenceTarget(source, oldTarget);
  if (expected.error != 0) {
    const std::string report = testing::reportStart(errorMessage(expected.error));
    FUZZ_CHECK(rest.size() == report.size() + 11 && rest.starts_with(report) &&
               rest.ends_with("\r\n"));
  } else {
    FUZZ_CHECK(rest == testing::countLines(expected.letterCount));
  }
  FUZZ_CHECK(readFile(fs::path(scratch()) / "DST.CPF") == expected.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (fs::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  scratch() = pattern;
  std::atexit([] { fs::remove_all(scratch()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const unsigned setup = data[0];
  const std::size_t repeats = std::size_t{data[1]} + 1;
  const std::size_t inputLength = (data[2] | std::size_t{data[3]} << 8) % (size - 3);
  std::string input(reinterpret_cast<const char*>(data + 4), inputLength);
  std::string piece(reinterpret_cast<const char*>(data + 4 + inputLength), size - 4 - inputLength);
  std::string source;
  while (source.size() < longestSource && repeats * piece.size() > source.size()) source += piece;
  source.resize(std::min({source.size(), repeats * piece.size(), longestSource}));

  emptyScratch();
  const fs::path dir(scratch());
  writeFile(dir / "SRC.PFN", source);
  std::string oldTarget;
  switch (setup & 3) {
    case 1: oldTarget.assign(40, 'T'); break;
    case 2: oldTarget.assign(5000, 'T'); break;
    case 3: fs::create_directory(dir / "DST.CPF"); break;
  }
  if ((setup & 3) == 1 || (setup & 3) == 2) writeFile(dir / "DST.CPF", oldTarget);
  if (setup & 4) {
    fs::create_directory(dir / "SUB");
    writeFile(dir / "SUB" / "Font.Pfn", source.substr(0, 300));
  }

  const int descriptors = openDescriptors();
  std::string output;
  {
    testing::ScriptedConsoleHost host(input);
    testing::ScriptedKeyboard keyboard;
    ConfinedFileSystem fileSystem(scratch());
    FUZZ_CHECK(runConverter(host, keyboard, fileSystem) == 0);
    FUZZ_CHECK(openDescriptors() == descriptors);
    output = host.output;
  }

  FUZZ_CHECK(output.starts_with(banner));
  FUZZ_CHECK(output.ends_with("\r\n") || output.ends_with("*Break*"));
  if (output.starts_with(canonicalAnswers) && (setup & 3) != 3) {
    checkCanonicalRun(output, source, oldTarget);
  }
  return 0;
}
