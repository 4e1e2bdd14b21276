#pragma once

#include <map>
#include <optional>

#include "files/host_file_system.h"

namespace korvane {

// The process's own file system, through the Windows calls. Paths are the host's, in the ANSI
// code page; handles are numbers of this object's own, each standing for one Windows handle.
// The error numbers are the system's error codes (GetLastError).
class WindowsHostFileSystem : public HostFileSystem {
 public:
  WindowsHostFileSystem() = default;
  ~WindowsHostFileSystem() override;
  WindowsHostFileSystem(const WindowsHostFileSystem&) = delete;
  WindowsHostFileSystem& operator=(const WindowsHostFileSystem&) = delete;

  int openExisting(const std::string& path, HostAccess access, int& handle) override;
  int createEmpty(const std::string& path) override;
  int close(int handle) override;
  int size(int handle, std::int64_t& size) override;
  int read(int handle, std::optional<std::int64_t> offset, char* buffer, std::size_t count,
           std::size_t& delivered) override;
  int write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
            std::size_t& written) override;
  int handleKind(int handle, HandleKind& kind) override;
  // A console handle loses its processing (line input, echo, Ctrl+C handling, control
  // characters on output) until it is closed; other devices need nothing.
  int setUnprocessed(int handle) override;
  // With its drive: "C:\FONTS".
  int currentDirectory(std::string& path) override;
  // ERROR_INVALID_DRIVE for a drive that is not there.
  int driveDirectory(char drive, std::string& path) override;
  int lookUp(const std::string& path) override;
  int listDirectory(const std::string& path, std::vector<std::string>& names) override;

 private:
  struct Open {
    void* handle;
    std::optional<unsigned long> foundMode;  // a console's mode before setUnprocessed
  };
  Open* find(int handle);

  std::map<int, Open> open_;
  int nextHandle_ = 1;
};

}  // namespace korvane
