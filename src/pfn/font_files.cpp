#include "pfn/font_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/file_failure.h"
#include "toolkit/output_file.h"

namespace korvane::pfn {

using toolkit::failOn;
using toolkit::failTooLarge;
using toolkit::mostFontBytes;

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
  const bool standard = name == standardStream;
  const Descriptor file{standard ? -1 : open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  const int fd = standard ? STDIN_FILENO : file.fd;
  if (fd < 0) failOn(name, std::strerror(errno));
  struct stat status {};
  if (fstat(fd, &status) != 0) failOn(inputName(name), std::strerror(errno));
  if (S_ISDIR(status.st_mode)) failOn(name, std::strerror(EISDIR));

  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failOn(inputName(name), std::strerror(errno));
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > mostFontBytes) failTooLarge(inputName(name));
  }
}

void writeOutput(const std::string& name, std::string_view bytes) {
  toolkit::writeWholeFile(name, bytes);
}

}  // namespace korvane::pfn
