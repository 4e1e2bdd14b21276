#include "view/fonts/font_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "toolkit/files/file_failure.h"
#include "toolkit/files/input_file.h"

namespace korvane::view {

using toolkit::failOn;

// Closes the file with the last FontFile that reads it.
struct FontFile::Descriptor {
  int fd;
  ~Descriptor() { close(fd); }
};

FontFile FontFile::open(const std::string& name) {
  // As every tool opens its inputs; the descriptor is closed with the last FontFile that has it.
  toolkit::OpenedInput opened = toolkit::openInput(name);
  const std::shared_ptr<const Descriptor> descriptor(new Descriptor{opened.fd});
  FontFile file;
  file.name_ = name;
  // A regular file of no size may still give bytes when read (/proc/self/environ): it is read
  // to its end, as korvane-pfn reads every input.
  if (opened.regular && opened.size > 0) {
    file.size_ = opened.size;
    file.descriptor_ = descriptor;
    return file;
  }
  file.content_ = toolkit::readToEnd(opened.fd, name, std::move(opened.firstBytes));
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
