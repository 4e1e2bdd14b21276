#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// The access a file is opened for.
enum class HostAccess { readWrite, writeOnly, readOnly };

/// What an open handle is: a file, a character device, or the console's output.
enum class HandleKind { regularFile, device, consoleOutput };

/// The host's file system as the file table reaches it, by host paths. Every operation answers 0,
/// or the host's error number (errno on POSIX, the system error code on Windows); tests put a
/// fake in its place.
class HostFileSystem {
 public:
  virtual ~HostFileSystem() = default;

  /// Opens an existing file, never creating, emptying or shortening it.
  virtual int openExisting(const std::string& path, HostAccess access, int& handle) = 0;
  /// Creates an empty ordinary file where none is and closes it at once; leaves one that is.
  virtual int createEmpty(const std::string& path) = 0;
  /// Releases the handle, after setting a terminal back to the modes it had before.
  virtual int close(int handle) = 0;
  /// The size of the regular file behind the handle; any other has none (ESPIPE).
  virtual int size(int handle, std::int64_t& size) = 0;
  /// One request for `count` bytes at `offset`, or where a device is without one; `delivered`
  /// is how many came (0 at the end of a file). Leaves the handle's own position alone.
  virtual int read(int handle, std::optional<std::int64_t> offset, char* buffer, std::size_t count,
                   std::size_t& delivered) = 0;
  /// One request to write `bytes` at `offset` (or where a device is); `written` is how many the
  /// host took.
  virtual int write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
                    std::size_t& written) = 0;
  /// Tells a device from a file; a directory is refused (EISDIR).
  virtual int handleKind(int handle, HandleKind& kind) = 0;
  /// Transfer without processing of control characters: raw mode on a terminal, else nothing.
  virtual int setUnprocessed(int handle) = 0;
  /// The process's working directory.
  virtual int currentDirectory(std::string& path) = 0;
  /// The current directory of a drive, with the drive ("D:\FONTS"), where the host has drives
  /// of its own and that one is there; a host without drives (POSIX) refuses every one.
  virtual int driveDirectory(char drive, std::string& path) = 0;
  /// 0 when an entry of that exact name is there (without following a final link).
  virtual int lookUp(const std::string& path) = 0;
  /// The names of a directory's entries, without "." and "..".
  virtual int listDirectory(const std::string& path, std::vector<std::string>& names) = 0;
};

}  // namespace korvane
