/*
 * Makes the real file system fail or fall short at chosen calls. Each override asks fault() first
 * and returns a nonzero answer without touching the host, except close, which releases the handle
 * before asking. fault() also logs and counts the call, so read and write can compare calls_ with
 * shortenNumber_ afterwards.
 */
#include "support/file_system/faulty_host.h"

#include <algorithm>

namespace korvane::testing {

int FaultyHost::fault(HostCall call) {
  callLog_.push_back(call);
  // Counting starts at 1, so the default failNumber_ of 0 matches no call. A numbered failure
  // returns before the queued faults are looked at and leaves their countdowns alone.
  if (++calls_ == failNumber_) return failError_;
  // Only the first fault of this kind counts down; a second waits until it is erased. With `after`
  // 2, two calls pass and the third fails.
  auto found = std::find_if(faults_.begin(), faults_.end(),
                            [call](const Fault& f) { return f.call == call; });
  if (found == faults_.end()) return 0;
  if (found->after > 0) {
    --found->after;
    return 0;
  }
  int error = found->error;
  faults_.erase(found);
  return error;
}

int FaultyHost::openExisting(const std::string& path, HostAccess access, int& handle) {
  accessesAsked_.push_back(access);
  if (int error = fault(HostCall::openExisting)) return error;
  int error = PosixHostFileSystem::openExisting(path, access, handle);
  if (error == 0) openHandles_.insert(handle);
  return error;
}

int FaultyHost::createEmpty(const std::string& path) {
  if (int error = fault(HostCall::createEmpty)) return error;
  return PosixHostFileSystem::createEmpty(path);
}

int FaultyHost::close(int handle) {
  openHandles_.erase(handle);
  int error = PosixHostFileSystem::close(handle);
  if (int injected = fault(HostCall::close)) return injected;
  return error;
}

int FaultyHost::size(int handle, std::int64_t& size) {
  if (int error = fault(HostCall::size)) return error;
  return PosixHostFileSystem::size(handle, size);
}

int FaultyHost::read(int handle, std::optional<std::int64_t> offset, char* buffer,
                     std::size_t count, std::size_t& delivered) {
  if (int error = fault(HostCall::read)) return error;
  // A count of 1 is not halved: a read of 0 bytes would look like the end of the file. 7 becomes
  // 3.
  if (calls_ == shortenNumber_ && count > 1) count /= 2;
  return PosixHostFileSystem::read(handle, offset, buffer, count, delivered);
}

int FaultyHost::write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
                      std::size_t& written) {
  if (int error = fault(HostCall::write)) return error;
  std::size_t keep = std::min(shortWrite_, bytes.size());
  // The limit is spent only here, so a write that fails by injection leaves it for the next one.
  shortWrite_ = static_cast<std::size_t>(-1);
  if (calls_ == shortenNumber_) keep = bytes.size() / 2;
  return PosixHostFileSystem::write(handle, offset, bytes.substr(0, keep), written);
}

int FaultyHost::handleKind(int handle, HandleKind& kind) {
  if (int error = fault(HostCall::handleKind)) return error;
  int error = PosixHostFileSystem::handleKind(handle, kind);
  if (error == 0 && devicesAreConsole_ && kind == HandleKind::device)
    kind = HandleKind::consoleOutput;
  return error;
}

int FaultyHost::setUnprocessed(int handle) {
  if (int error = fault(HostCall::setUnprocessed)) return error;
  return PosixHostFileSystem::setUnprocessed(handle);
}

int FaultyHost::currentDirectory(std::string& path) {
  if (int error = fault(HostCall::currentDirectory)) return error;
  path = currentDirectory_.string();
  return 0;
}

int FaultyHost::lookUp(const std::string& path) {
  if (int error = fault(HostCall::lookUp)) return error;
  return PosixHostFileSystem::lookUp(path);
}

int FaultyHost::listDirectory(const std::string& path, std::vector<std::string>& names) {
  if (int error = fault(HostCall::listDirectory)) return error;
  return PosixHostFileSystem::listDirectory(path, names);
}

}  // namespace korvane::testing
