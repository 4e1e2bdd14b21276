#include "view/font_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "view/printable_text.h"
#include "view/view_failure.h"

namespace korvane::view {
namespace {

[[noreturn]] void failOn(const std::string& name, std::string_view cause) {
  fail(printableText(name) + ": " + std::string(cause));
}

// Closes the descriptor whichever way the reading ends.
struct Descriptor {
  int fd;
  ~Descriptor() { close(fd); }
};

}  // namespace

std::string readFontFile(const std::string& name) {
  const Descriptor file{open(name.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.fd < 0) failOn(name, std::strerror(errno));
  struct stat status {};
  if (fstat(file.fd, &status) != 0) failOn(name, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) failOn(name, std::strerror(EISDIR));
  if (S_ISREG(status.st_mode) && static_cast<std::size_t>(status.st_size) > mostFontBytes) {
    failOn(name, "larger than any font (16 MiB)");
  }

  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failOn(name, std::strerror(errno));
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > mostFontBytes) failOn(name, "larger than any font (16 MiB)");
  }
  return content;
}

}  // namespace korvane::view
