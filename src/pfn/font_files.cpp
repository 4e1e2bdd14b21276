#include "pfn/font_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/files/file_failure.h"
#include "toolkit/files/input_file.h"
#include "toolkit/files/output_file.h"
#include "toolkit/fonts/written_kind.h"

namespace korvane::pfn {

using toolkit::failOn;

namespace {

constexpr std::string_view standardStream = "-";

std::string inputName(const std::string& name) {
  return name == standardStream ? "standard input" : name;
}

// Closes the descriptor whichever way the work on it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::string readInput(const std::string& name) {
  if (name == standardStream) {
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0) failOn(inputName(name), std::strerror(errno));
    if (S_ISDIR(status.st_mode)) failOn(name, std::strerror(EISDIR));
    return toolkit::readToEnd(STDIN_FILENO, inputName(name), {});
  }
  // As every tool opens its inputs: a FIFO without a writer is refused after a moment's grace.
  toolkit::OpenedInput opened = toolkit::openInput(name);
  const Descriptor file{opened.fd};
  return toolkit::readToEnd(file.fd, name, std::move(opened.firstBytes));
}

void writeOutput(const std::string& name, std::string_view bytes,
                 std::optional<fonts::FileKind> kind) {
  toolkit::writeWholeFile(name, bytes, kind ? fonts::writtenKind(*kind) : toolkit::WrittenKind{});
}

}  // namespace korvane::pfn
