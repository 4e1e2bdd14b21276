#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/host/posix/posix_host_file_system.h"

namespace korvane::testing {

enum class HostCall {
  openExisting,
  createEmpty,
  close,
  size,
  read,
  write,
  handleKind,
  setUnprocessed,
  currentDirectory,
  lookUp,
  listDirectory,
};

// The call's name, for a test's failure message.
constexpr const char* callName(HostCall call) {
  switch (call) {
    case HostCall::openExisting: return "openExisting";
    case HostCall::createEmpty: return "createEmpty";
    case HostCall::close: return "close";
    case HostCall::size: return "size";
    case HostCall::read: return "read";
    case HostCall::write: return "write";
    case HostCall::handleKind: return "handleKind";
    case HostCall::setUnprocessed: return "setUnprocessed";
    case HostCall::currentDirectory: return "currentDirectory";
    case HostCall::lookUp: return "lookUp";
    case HostCall::listDirectory: return "listDirectory";
  }
  return "?";
}

// The real host file system with a working directory of its own, and calls that fail on demand
// with any error number. It keeps track of the handles it gave out.
class FaultyHost : public PosixHostFileSystem {
 public:
  explicit FaultyHost(std::filesystem::path currentDirectory)
      : currentDirectory_(std::move(currentDirectory)) {}

  // The call after `after` further ones of the same kind answers `error`. A failing close still
  // releases the handle, as the host does.
  void failCall(HostCall call, int error, int after = 0) {
    faults_.push_back({call, error, after});
  }
  // Character devices count as the console's output from now on.
  void treatDevicesAsConsole() { devicesAreConsole_ = true; }
  // The next write takes only `count` bytes.
  void shortWrite(std::size_t count) { shortWrite_ = count; }
  // The `number`th host call of any kind (counted from 1) answers `error`.
  void failCallNumber(std::size_t number, int error) {
    failNumber_ = number;
    failError_ = error;
  }
  // The `number`th host call, if it is a read or a write, moves about half the bytes asked for;
  // a read still delivers at least one.
  void shortenCallNumber(std::size_t number) { shortenNumber_ = number; }
  // How many host calls have been made, and of which kind each was, in their order.
  std::size_t calls() const { return calls_; }
  const std::vector<HostCall>& callLog() const { return callLog_; }

  const std::set<int>& openHandles() const { return openHandles_; }
  const std::vector<HostAccess>& accessesAsked() const { return accessesAsked_; }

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
  int lookUp(const std::string& path) override;
  int listDirectory(const std::string& path, std::vector<std::string>& names) override;

 private:
  struct Fault {
    HostCall call;
    int error;
    int after;
  };
  int fault(HostCall call);  // 0, or the error this call is to answer

  std::filesystem::path currentDirectory_;
  std::vector<Fault> faults_;
  std::size_t shortWrite_ = static_cast<std::size_t>(-1);
  std::size_t calls_ = 0;
  std::vector<HostCall> callLog_;
  std::size_t failNumber_ = 0;
  int failError_ = 0;
  std::size_t shortenNumber_ = 0;
  bool devicesAreConsole_ = false;
  std::set<int> openHandles_;
  std::vector<HostAccess> accessesAsked_;
};

}  // namespace korvane::testing
