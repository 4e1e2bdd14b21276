#include "view/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "toolkit/file_failure.h"

namespace korvane::view {

namespace {

[[noreturn]] void failOn(const std::string& name, int error) {
  toolkit::failOn(name, std::strerror(error));
}

std::string directoryOf(const std::string& name) {
  const auto slash = name.rfind('/');
  return slash == name.npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

ImageFile::ImageFile(std::string name) : name_(std::move(name)) {
  struct stat status {};
  const bool exists = lstat(name_.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) failOn(name_, EISDIR);
  if (!exists || S_ISREG(status.st_mode)) {
    beside_ = directoryOf(name_) + ".korvane-view-XXXXXX";
    fd_ = mkostemp(beside_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      beside_.clear();
      // A directory that takes no new file may still let its file be written over.
      if (!exists) failOn(name_, errno);
    }
  }
  if (fd_ >= 0) {
    // The new file takes the old one's permissions, or a new file's.
    mode_t mode = status.st_mode & 07777;
    if (!exists) {
      const mode_t mask = umask(0);
      umask(mask);
      mode = 0666 & ~mask;
    }
    fchmod(fd_, mode);
    return;
  }
  do {
    fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) failOn(name_, errno);
}

ImageFile::~ImageFile() {
  if (fd_ >= 0) close(fd_);
  if (!beside_.empty()) unlink(beside_.c_str());
}

int ImageFile::tryWrite(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd_, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return 0;
}

void ImageFile::commit() {
  // A file system that runs full may tell only when the data reach the disk.
  if (!beside_.empty() && fsync(fd_) != 0) failOn(name_, errno);
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) failOn(name_, errno);
  if (beside_.empty()) return;
  if (rename(beside_.c_str(), name_.c_str()) != 0) failOn(name_, errno);
  beside_.clear();
}

}  // namespace korvane::view
