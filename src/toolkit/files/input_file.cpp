#include "toolkit/files/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "toolkit/files/file_failure.h"

namespace korvane::toolkit {

OpenedInput openInput(const std::string& name) {
  int fd = -1;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) failOn(name, std::strerror(errno));
  // Closed again unless it is handed over.
  struct Guard {
    int fd;
    ~Guard() {
      if (fd >= 0) close(fd);
    }
  } guard{fd};

  OpenedInput opened;
  struct stat status {};
  if (fstat(fd, &status) != 0) failOn(name, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) failOn(name, std::strerror(EISDIR));
  if (S_ISREG(status.st_mode)) {
    if (static_cast<std::uintmax_t>(status.st_size) > mostFontBytes) failTooLarge(name);
    opened.regular = true;
    opened.size = static_cast<std::size_t>(status.st_size);
  }
  if (S_ISFIFO(status.st_mode)) {
    // Opened without waiting, a FIFO reads as ended at once when nobody has it open for writing.
    // A writer that is opening it at the same moment gets a moment's grace to write.
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, fifoWriterGraceMilliseconds) < 0 && errno == EINTR) {
    }
    char byte = 0;
    ssize_t got = 0;
    do {
      got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got == 0) failOn(name, "a FIFO without a writer");
    if (got == 1) opened.firstBytes.assign(1, byte);
    if (got < 0 && errno != EAGAIN) failOn(name, std::strerror(errno));
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    failOn(name, std::strerror(errno));
  }
  opened.fd = fd;
  guard.fd = -1;
  return opened;
}

std::string readToEnd(int fd, const std::string& name, std::string content) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failOn(name, std::strerror(errno));
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > mostFontBytes) failTooLarge(name);
  }
}

}  // namespace korvane::toolkit
