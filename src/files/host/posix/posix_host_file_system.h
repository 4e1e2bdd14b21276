#pragma once

#include <termios.h>

#include <map>

#include "files/host_file_system.h"

namespace korvane {

/// The process's own file system, through POSIX calls.
class PosixHostFileSystem : public HostFileSystem {
 public:
  int openExisting(const std::string& path, HostAccess access, int& handle) override;
  int createEmpty(const std::string& path) override;
  int close(int handle) override;
  int size(int handle, std::int64_t& size) override;
  int read(int handle, std::optional<std::int64_t> offset, char* buffer, std::size_t count,
           std::size_t& delivered) override;
  int write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
            std::size_t& written) override;
  int handleKind(int handle, HandleKind& kind) override;
  int setUnprocessed(int handle) override;
  int currentDirectory(std::string& path) override;
  /// None: the paths' one drive, C, is formed from the working directory (ENODEV).
  int driveDirectory(char drive, std::string& path) override;
  int lookUp(const std::string& path) override;
  int listDirectory(const std::string& path, std::vector<std::string>& names) override;

 private:
  std::map<int, termios> savedModes_;  // terminals in raw mode, by handle
};

}  // namespace korvane
