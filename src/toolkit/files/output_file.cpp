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
#include "toolkit/failures/tool_failure.h"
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

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The descriptor a spelling names: "-", /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N.
std::optional<int> spelledStream(std::string_view name) {
  if (name == "-" || name == "/dev/stdout") return STDOUT_FILENO;
  if (name == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!name.starts_with(prefix)) continue;
    const std::optional<std::size_t> number = numberInBase(name.substr(prefix.size()), 10);
    if (number && *number <= INT_MAX) return static_cast<int>(*number);
  }
  return std::nullopt;
}

// The first bytes of a regular file, enough to tell its kind; empty where it may not be read.
std::string startOf(const std::string& path) {
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return {};
  std::string start(8192, '\0');
  std::size_t filled = 0;
  while (filled < start.size()) {
    const ssize_t got = ::read(fd, start.data() + filled, start.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  close(fd);
  start.resize(filled);
  return start;
}

// An existing regular file that is not to be replaced: one the tool's user may not write, as the
// shell's redirection refuses it, and one that holds another kind than the one written.
void refuseTarget(const std::string& name, const std::string& path, const WrittenKind& kind) {
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    failOn(name, std::strerror(errno));
  }
  if (!kind.held) return;
  const std::string start = startOf(path);
  if (start.empty()) return;  // nothing in it, or nothing the tool may read to tell
  const std::optional<std::string> held = kind.held(start, path);
  if (held && *held != kind.words) {
    fail(printableText(name) + " holds " + *held + ", not " + kind.words +
         ": name a new file, or remove it first");
  }
}

// A short name for a new file beside the old one, whatever the old one's length: the process's
// number and a count.
std::string besideName(unsigned count) {
  return ".korvane-" + std::to_string(getpid()) + "-" + std::to_string(count);
}

// The name in /proc by which a file without one is linked in.
std::string procName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

std::optional<int> givenStream(std::string_view name) {
  if (const std::optional<int> spelled = spelledStream(name)) return spelled;
  struct stat named {};
  if (stat(std::string(name).c_str(), &named) != 0) return std::nullopt;
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat given {};
    if (fstat(stream, &given) == 0 && sameFile(named, given)) return stream;
  }
  return std::nullopt;
}

OutputFile::OutputFile(std::string name, const WrittenKind& kind) : name_(std::move(name)) {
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
    const std::string path = linkEnd(name_);
    refuseTarget(name_, path, kind);
    openBeside(path, &status);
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
  if (old) old_ = *old;
  if (!openUnnamed()) openNamed(directory);
}

// The old file's owner, where the tool may give it (as root), and its permissions after it,
// since a change of owner clears the set-user-ID bit, as a write by any user but root does.
void OutputFile::takeTheOldPermissions() {
  if (!old_) return;  // a new file takes the permissions a new file gets
  if ((old_->st_uid != geteuid() || old_->st_gid != getegid()) &&
      fchown(fd_, old_->st_uid, old_->st_gid) != 0) {
    // Not the tool's to give: the new file stays the tool's user's.
  }
  if (fchmod(fd_, old_->st_mode & 07777) != 0) {
    const int cause = errno;
    abandon();
    failOn(name_, std::strerror(cause));
  }
}

// The mode a new file is made with: a new file's where there is no old one, else the tool's
// user's alone until it takes the old one's, so that no one reads it whom the old one kept out.
mode_t OutputFile::newFileMode() const { return old_ ? 0600 : 0666; }

// A new file without a name, which a kill takes away with the tool; linked in by its name in
// /proc at the end. False where the file system or the system makes none.
bool OutputFile::openUnnamed() {
#ifdef O_TMPFILE
  do {
    fd_ = openat(directory_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, newFileMode());
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) return false;
  struct stat status {};
  if (lstat(procName(fd_).c_str(), &status) != 0) {
    close(fd_);  // no /proc to link it in by
    fd_ = -1;
    return false;
  }
  unnamed_ = true;
  return true;
#else
  return false;
#endif
}

// A new file of a short name.
void OutputFile::openNamed(const std::string& directory) {
  for (unsigned count = 0;; ++count) {
    beside_ = besideName(count);
    fd_ =
        openat(directory_, beside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode());
    if (fd_ >= 0) return;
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
}

// Links a new file without a name in: at the target's name where there is no file yet, else
// at a short name beside it, to be renamed over the old one.
void OutputFile::putInPlace() {
  const std::string self = procName(fd_);
  if (linkat(AT_FDCWD, self.c_str(), directory_, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    unnamed_ = false;
    return;
  }
  for (unsigned count = 0; errno == EEXIST && count <= 100; ++count) {
    const std::string beside = besideName(count);
    if (linkat(AT_FDCWD, self.c_str(), directory_, beside.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      beside_ = beside;
      unnamed_ = false;
      return;
    }
  }
  const int cause = errno;
  abandon();
  failOn(shownName(name_), std::strerror(cause));
}

OutputFile::~OutputFile() { abandon(); }

void OutputFile::abandon() {
  if (fd_ >= 0 && ownDescriptor_) close(fd_);
  fd_ = -1;
  unnamed_ = false;  // closed, it is gone
  old_.reset();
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
  if (directory_ < 0) {
    if (!ownDescriptor_) return;  // a stream the tool was given stays open
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0 && errno != EINTR) failWith(errno);
    return;
  }
  // A file system that runs full may tell only when the data reach the disk.
  if (fsync(fd_) != 0) failWith(errno);
  takeTheOldPermissions();
  if (interrupted()) failWith(EINTR);
  if (unnamed_) putInPlace();
  const int closed = close(fd_);
  fd_ = -1;
  if (closed != 0 && errno != EINTR) failWith(errno);
  // A new file linked in where no file was is in place already: an interrupt is taken after it.
  if (!beside_.empty()) {
    if (interrupted()) failWith(EINTR);
    if (renameat(directory_, beside_.c_str(), directory_, target_.c_str()) != 0) failWith(errno);
  }
  beside_.clear();
  abandon();
}

void failWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void writeWholeFile(const std::string& name, std::string_view bytes, const WrittenKind& kind) {
  OutputFile file(name, kind);
  file.write(bytes);
  file.commit();
}

}  // namespace korvane::toolkit
