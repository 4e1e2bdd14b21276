#include "view/font_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/file_failure.h"

namespace korvane::view {

using toolkit::failOn;
using toolkit::failTooLarge;
using toolkit::mostFontBytes;

namespace {

constexpr int writerGraceMilliseconds = 250;

// Reads what the stream gives, up to its end. The descriptor may still be non-blocking: a FIFO
// whose writer has not written yet is then waited for.
std::string readStream(int fd, const std::string& name, std::string content) {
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

}  // namespace

// Closes the file with the last FontFile that reads it.
struct FontFile::Descriptor {
  int fd;
  ~Descriptor() { close(fd); }
};

FontFile FontFile::open(const std::string& name) {
  // As the converter opens its files: without waiting for the other end of a FIFO, and without
  // taking on a terminal as the controlling one.
  int fd = -1;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) failOn(name, std::strerror(errno));
  const std::shared_ptr<const Descriptor> descriptor(new Descriptor{fd});
  struct stat status {};
  if (fstat(fd, &status) != 0) failOn(name, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) failOn(name, std::strerror(EISDIR));

  FontFile file;
  file.name_ = name;
  if (S_ISREG(status.st_mode)) {
    if (static_cast<std::uintmax_t>(status.st_size) > mostFontBytes) failTooLarge(name);
    file.size_ = static_cast<std::size_t>(status.st_size);
    file.descriptor_ = descriptor;
    return file;
  }
  std::string first;
  if (S_ISFIFO(status.st_mode)) {
    // Opened without waiting, a FIFO reads as ended at once when nobody has it open for writing.
    // A writer that is opening it at the same moment gets a moment's grace to write.
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, writerGraceMilliseconds) < 0 && errno == EINTR) {
    }
    char byte = 0;
    ssize_t got = 0;
    do {
      got = ::read(fd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got == 0) failOn(name, "a FIFO without a writer");
    if (got == 1) first.assign(1, byte);
    if (got < 0 && errno != EAGAIN) failOn(name, std::strerror(errno));
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    failOn(name, std::strerror(errno));
  }
  file.content_ = readStream(fd, name, std::move(first));
  file.size_ = file.content_.size();
  return file;
}

FontFile FontFile::inMemory(std::string name, std::string content) {
  FontFile file;
  file.name_ = std::move(name);
  file.content_ = std::move(content);
  file.size_ = file.content_.size();
  return file;
}

std::string FontFile::read(std::size_t offset, std::size_t length) const {
  if (offset >= size_) return {};
  length = std::min(length, size_ - offset);
  if (!descriptor_) return content_.substr(offset, length);
  std::string bytes(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = pread(descriptor_->fd, bytes.data() + done, length - done,
                              static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failOn(name_, std::strerror(errno));
    if (got == 0) break;  // the file became shorter while it was read
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace korvane::view
