#include "pfn/font_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/file_failure.h"
#include "toolkit/input_file.h"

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

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = EIO;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A new file beside `name`, that no other run of the program has: the name's own with the
// process number and a count after it.
std::string openBeside(const std::string& name, Descriptor& file) {
  for (unsigned count = 0;; ++count) {
    std::string beside =
        name + ".korvane-pfn-" + std::to_string(getpid()) + "-" + std::to_string(count);
    file.fd = open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd >= 0) return beside;
    if (errno != EEXIST || count == 100) failOn(name, std::strerror(errno));
  }
}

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

void writeOutput(const std::string& name, std::string_view bytes) {
  if (name == standardStream) {
    if (!writeAll(STDOUT_FILENO, bytes)) failOn("standard output", std::strerror(errno));
    return;
  }
  Descriptor file{-1};
  const std::string beside = openBeside(name, file);
  const auto failAfterCleaning = [&](int cause) {
    unlink(beside.c_str());
    failOn(name, std::strerror(cause));
  };
  struct stat old {};
  if (stat(name.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      fchmod(file.fd, old.st_mode & 07777) != 0) {
    failAfterCleaning(errno);
  }
  if (!writeAll(file.fd, bytes) || fsync(file.fd) != 0) failAfterCleaning(errno);
  const int closed = close(file.fd);
  file.fd = -1;
  if (closed != 0) failAfterCleaning(errno);
  if (rename(beside.c_str(), name.c_str()) != 0) failAfterCleaning(errno);
}

}  // namespace korvane::pfn
