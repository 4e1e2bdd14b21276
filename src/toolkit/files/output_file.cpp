#include "toolkit/files/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <vector>

#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/ending_signals.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/files/file_failure.h"

namespace korvane::toolkit {
namespace {

// The name at which a chain of symbolic links ends: the name itself when it is no link.
std::string linkEnd(std::string path) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::vector<char> target(PATH_MAX);
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return path;
    const std::string_view to(target.data(), static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    path = to.starts_with('/') || slash == path.npos ? std::string(to)
                                                     : path.substr(0, slash + 1) + std::string(to);
  }
  return path;  // a loop, which opening the name reports
}

std::string shownName(const std::string& name) { return name == "-" ? "standard output" : name; }

// The directory is only where names are made, renamed and removed: a directory the user may
// write but not read takes the new file too.
#ifdef O_PATH
constexpr int directoryFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The directory of the replaced file as its messages name it.
std::string shownDirectory(const std::string& directory) {
  return directory == "." ? "the current directory" : printableText(directory);
}

}  // namespace

std::optional<int> givenStream(std::string_view name) {
  if (name == "-" || name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(prefix)) continue;
    const std::optional<std::size_t> number = numberInBase(name.substr(prefix.size()), 10);
    if (number && *number <= INT_MAX) return static_cast<int>(*number);
  }
  return std::nullopt;
}

OutputFile::OutputFile(std::string name) : name_(std::move(name)) {
  if (const std::optional<int> stream = givenStream(name_)) {
    if (fcntl(*stream, F_GETFD) < 0) failOn(shownName(name_), std::strerror(errno));
    fd_ = *stream;
    return;
  }
  struct stat status {};
  if (stat(name_.c_str(), &status) != 0) {
    if (errno != ENOENT) failOn(name_, std::strerror(errno));
    openBeside(linkEnd(name_), nullptr);
  } else if (S_ISDIR(status.st_mode)) {
    failOn(name_, std::strerror(EISDIR));
  } else if (S_ISREG(status.st_mode)) {
    openBeside(linkEnd(name_), &status);
  } else {
    // A device, a terminal or a FIFO takes the bytes as they come; a FIFO waits for its reader,
    // as the shell's redirection does.
    do {
      fd_ = ::open(name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) failOn(name_, std::strerror(errno));
    ownDescriptor_ = true;
  }
}

void OutputFile::openBeside(const std::string& path, const struct stat* old) {
  const auto slash = path.rfind('/');
  const std::string directory = slash == path.npos ? "." : path.substr(0, slash + 1);
  target_ = slash == path.npos ? path : path.substr(slash + 1);
  directory_ = ::open(directory.c_str(), directoryFlags);
  if (directory_ < 0) failOn(name_, std::strerror(errno));
  // From here until the new file is renamed or removed, an interrupt is held back, to be taken
  // once the new file is gone.
  held_.hold();
  ownDescriptor_ = true;
  // A short name, whatever the old one's length: the process's number and a count.
  for (unsigned count = 0;; ++count) {
    beside_ = ".korvane-" + std::to_string(getpid()) + "-" + std::to_string(count);
    fd_ = openat(directory_, beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno == EINTR) continue;
    if (errno != EEXIST || count == 100) {
      const int cause = errno;
      beside_.clear();
      abandon();
      // The directory is what takes no new file: its name, and why not.
      failOn(name_, "no new file can be made in " + shownDirectory(directory) + ": " +
                        std::strerror(cause));
    }
  }
  if (!old) return;  // a new file takes the permissions a new file gets
  // The owner too, where the tool may give it (as root); the permissions after it, since a
  // change of owner clears the set-user-ID bit.
  if ((old->st_uid != geteuid() || old->st_gid != getegid()) &&
      fchown(fd_, old->st_uid, old->st_gid) != 0) {
    // Not the tool's to give: the new file stays the tool's user's.
  }
  if (fchmod(fd_, old->st_mode & 07777) != 0) {
    const int cause = errno;
    abandon();
    failOn(name_, std::strerror(cause));
  }
}

OutputFile::~OutputFile() { abandon(); }

void OutputFile::abandon() {
  if (fd_ >= 0 && ownDescriptor_) close(fd_);
  fd_ = -1;
  if (!beside_.empty()) unlinkat(directory_, beside_.c_str(), 0);
  beside_.clear();
  if (directory_ >= 0) close(directory_);
  directory_ = -1;
  // An interrupt held back is taken now, and ends the tool.
  held_.release();
}

bool OutputFile::interrupted() const { return held_.arrived(); }

int OutputFile::tryWrite(std::string_view bytes) {
  while (!bytes.empty()) {
    if (interrupted()) {
      abandon();
      return EINTR;
    }
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

void OutputFile::write(std::string_view bytes) {
  if (const int cause = tryWrite(bytes); cause != 0) failOn(shownName(name_), std::strerror(cause));
}

void OutputFile::commit() {
  const auto failWith = [this](int cause) {
    abandon();
    failOn(shownName(name_), std::strerror(cause));
  };
  if (beside_.empty()) {
    if (!ownDescriptor_) return;  // a stream the tool was given stays open
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR) failWith(errno);
    return;
  }
  // A file system that runs full may tell only when the data reach the disk.
  if (fsync(fd_) != 0) failWith(errno);
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) failWith(errno);
  if (interrupted()) failWith(EINTR);
  if (renameat(directory_, beside_.c_str(), directory_, target_.c_str()) != 0) failWith(errno);
  beside_.clear();
  abandon();
}

void failWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void writeWholeFile(const std::string& name, std::string_view bytes) {
  OutputFile file(name);
  file.write(bytes);
  file.commit();
}

}  // namespace korvane::toolkit
