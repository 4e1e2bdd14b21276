#include "files/host/posix/posix_host_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace korvane {
namespace {

int accessFlags(HostAccess access) {
  switch (access) {
    case HostAccess::readWrite: return O_RDWR;
    case HostAccess::writeOnly: return O_WRONLY;
    case HostAccess::readOnly: return O_RDONLY;
  }
  return O_RDONLY;
}

// The terminal a standard stream is on, if any.
bool sameTerminal(int fd, dev_t device) {
  struct stat status {};
  return isatty(fd) && fstat(fd, &status) == 0 && S_ISCHR(status.st_mode) &&
         status.st_rdev == device;
}

// A socket is no file: the host refuses to open it as it refuses a device without its unit. It
// answers as a pipe does to a move of its position, which is what it lacks as a file.
int openRefusal(const std::string& path, int error) {
  struct stat status {};
  if (error == ENXIO && stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) return ESPIPE;
  return error;
}

}  // namespace

int PosixHostFileSystem::openExisting(const std::string& path, HostAccess access, int& handle) {
  // No controlling terminal is taken on by opening one, and no handle leaks into children. The
  // open does not wait: a pipe opened for reading or writing alone would wait for its other end
  // forever. Transfers then wait as usual.
  int fd = 0;
  do {
    fd = ::open(path.c_str(), accessFlags(access) | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return openRefusal(path, errno);
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    return error;
  }
  handle = fd;
  return 0;
}

int PosixHostFileSystem::createEmpty(const std::string& path) {
  // Without O_TRUNC: a file that appeared meanwhile is not emptied.
  int fd = 0;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int PosixHostFileSystem::close(int handle) {
  if (auto saved = savedModes_.find(handle); saved != savedModes_.end()) {
    tcsetattr(handle, TCSADRAIN, &saved->second);
    savedModes_.erase(saved);
  }
  // The handle is released even when close reports a failure; it is not closed twice.
  return ::close(handle) == 0 ? 0 : errno;
}

int PosixHostFileSystem::size(int handle, std::int64_t& size) {
  struct stat status {};
  if (fstat(handle, &status) != 0) return errno;
  // Only a regular file has a size; a pipe, a socket or a block device answers as a pipe does
  // to a move of its position.
  if (!S_ISREG(status.st_mode)) return ESPIPE;
  size = status.st_size;
  return 0;
}

int PosixHostFileSystem::read(int handle, std::optional<std::int64_t> offset, char* buffer,
                              std::size_t count, std::size_t& delivered) {
  // At an offset, pread and pwrite leave the handle's position alone: one host call a transfer.
  ssize_t got = 0;
  do {
    got = offset ? ::pread(handle, buffer, count, static_cast<off_t>(*offset))
                 : ::read(handle, buffer, count);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return errno;
  delivered = static_cast<std::size_t>(got);
  return 0;
}

int PosixHostFileSystem::write(int handle, std::optional<std::int64_t> offset,
                               std::string_view bytes, std::size_t& written) {
  ssize_t put = 0;
  do {
    put = offset ? ::pwrite(handle, bytes.data(), bytes.size(), static_cast<off_t>(*offset))
                 : ::write(handle, bytes.data(), bytes.size());
  } while (put < 0 && errno == EINTR);
  if (put < 0) return errno;
  written = static_cast<std::size_t>(put);
  return 0;
}

int PosixHostFileSystem::handleKind(int handle, HandleKind& kind) {
  struct stat status {};
  if (fstat(handle, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;  // a directory is no file to read or write
  if (!S_ISCHR(status.st_mode)) {
    kind = HandleKind::regularFile;
    return 0;
  }
  // The console is the terminal the standard streams are on, or the controlling terminal.
  const bool console = isatty(handle) && (status.st_rdev == makedev(5, 0) ||
                                          sameTerminal(STDOUT_FILENO, status.st_rdev) ||
                                          sameTerminal(STDIN_FILENO, status.st_rdev));
  kind = console ? HandleKind::consoleOutput : HandleKind::device;
  return 0;
}

int PosixHostFileSystem::setUnprocessed(int handle) {
  if (!isatty(handle)) return 0;
  termios modes{};
  if (tcgetattr(handle, &modes) != 0) return errno;
  termios raw = modes;
  cfmakeraw(&raw);
  if (tcsetattr(handle, TCSADRAIN, &raw) != 0) return errno;
  savedModes_.try_emplace(handle, modes);
  return 0;
}

int PosixHostFileSystem::currentDirectory(std::string& path) {
  struct Free {
    void operator()(char* text) const { std::free(text); }
  };
  std::unique_ptr<char, Free> cwd(getcwd(nullptr, 0));
  if (!cwd) return errno;
  path = cwd.get();
  return 0;
}

int PosixHostFileSystem::driveDirectory(char, std::string&) { return ENODEV; }

int PosixHostFileSystem::lookUp(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 ? 0 : errno;
}

int PosixHostFileSystem::listDirectory(const std::string& path, std::vector<std::string>& names) {
  struct CloseDirectory {
    void operator()(DIR* directory) const { closedir(directory); }
  };
  std::unique_ptr<DIR, CloseDirectory> directory(opendir(path.c_str()));
  if (!directory) return errno;
  names.clear();
  errno = 0;
  while (const dirent* entry = readdir(directory.get())) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  return errno;
}

}  // namespace korvane
