/*
 * Carries out file requests by turning a handle number into a Windows handle and passing the work
 * to Win32 calls. openExisting enters the handle in open_, the transfer and query methods look it
 * up through find, and close takes it out again. setUnprocessed leaves a console's earlier mode in
 * the same entry, so that close or the destructor can put it back. Requests by path leave the
 * table alone. The table and its counter have no lock, so calls that use them on one object must
 * not overlap.
 */
#include "files/host/windows/windows_host_file_system.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace korvane {

namespace {

// Has to run straight after the failed call, before another Win32 call can overwrite the thread's
// error code.
int lastError() {
  const DWORD code = GetLastError();
  // A call that failed without saying why still failed.
  return code == ERROR_SUCCESS ? static_cast<int>(ERROR_GEN_FAILURE) : static_cast<int>(code);
}

DWORD desiredAccess(HostAccess access) {
  switch (access) {
    case HostAccess::readWrite: return GENERIC_READ | GENERIC_WRITE;
    case HostAccess::writeOnly: return GENERIC_WRITE;
    case HostAccess::readOnly: return GENERIC_READ;
  }
  return GENERIC_READ;
}

// Other programs may read and write the file while it is open, as on a POSIX host.
constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A transfer at an offset: the offset goes in the OVERLAPPED record of a synchronous handle.
OVERLAPPED at(std::int64_t offset) {
  OVERLAPPED place{};
  // Offset 4294967301 (0x100000005) gives Offset 5 and OffsetHigh 1.
  place.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset) & 0xFFFFFFFFu);
  place.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  return place;
}

// Win32 counts are 32 bits wide: a request for 5 GiB is cut to 4294967295 bytes, and the caller
// learns from the count delivered or written that more is left.
DWORD chunk(std::size_t count) {
  return static_cast<DWORD>(std::min<std::size_t>(count, std::numeric_limits<DWORD>::max()));
}

// A text that the system writes into a buffer whose size it is asked for first: `call(size,
// buffer)` gives the length written, or with a buffer too small (none) the size it needs.
template <typename Call>
int toldText(Call call, std::string& text) {
  // The size asked for includes the closing null, the length written does not: "C:\FONTS" needs 9
  // and then gives 8. A length of 9 or more in the second call means that the text has grown in
  // between. `text` changes only on success.
  const DWORD needed = call(0, nullptr);
  if (needed == 0) return lastError();
  std::string told(needed, '\0');
  const DWORD length = call(needed, told.data());
  if (length == 0 || length >= needed) return lastError();
  told.resize(length);
  text = std::move(told);
  return 0;
}

// The query fails for console input, which is how the two ends of a console are told apart.
bool isConsoleOutput(HANDLE handle) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  return GetConsoleScreenBufferInfo(handle, &info) != 0;
}

}  // namespace

WindowsHostFileSystem::~WindowsHostFileSystem() {
  for (auto& [number, entry] : open_) {
    // The mode goes back first, while the handle is still open.
    if (entry.foundMode) SetConsoleMode(entry.handle, *entry.foundMode);
    CloseHandle(entry.handle);
  }
}

// The pointer stays good while other entries come and go, since map nodes do not move, but not
// after its own entry is erased.
WindowsHostFileSystem::Open* WindowsHostFileSystem::find(int handle) {
  auto it = open_.find(handle);
  return it == open_.end() ? nullptr : &it->second;
}

int WindowsHostFileSystem::openExisting(const std::string& path, HostAccess access, int& handle) {
  // Without FILE_FLAG_OVERLAPPED the handle is synchronous, so read and write can keep their
  // OVERLAPPED record on the stack.
  HANDLE opened = CreateFileA(path.c_str(), desiredAccess(access), sharing, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return lastError();
  // Numbers count upwards and are not given out again on close, so a stale number is refused
  // instead of reaching a newer file.
  handle = nextHandle_++;
  open_[handle] = Open{opened, std::nullopt};
  return 0;
}

int WindowsHostFileSystem::createEmpty(const std::string& path) {
  // CREATE_NEW makes the check and the creation one step, so a file that appears just before the
  // call is not emptied.
  HANDLE created = CreateFileA(path.c_str(), GENERIC_WRITE, sharing, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (created == INVALID_HANDLE_VALUE) {
    const int error = lastError();
    // Made by someone else in the meantime: it is left as it is.
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? 0 : error;
  }
  return CloseHandle(created) ? 0 : lastError();
}

int WindowsHostFileSystem::close(int handle) {
  auto it = open_.find(handle);
  if (it == open_.end()) return ERROR_INVALID_HANDLE;
  // Copied because the erase destroys the entry. The number is gone even when CloseHandle fails.
  Open entry = it->second;
  open_.erase(it);
  if (entry.foundMode) SetConsoleMode(entry.handle, *entry.foundMode);
  return CloseHandle(entry.handle) ? 0 : lastError();
}

int WindowsHostFileSystem::size(int handle, std::int64_t& size) {
  Open* entry = find(handle);
  if (!entry) return ERROR_INVALID_HANDLE;
  LARGE_INTEGER told{};
  if (!GetFileSizeEx(entry->handle, &told)) return lastError();
  size = told.QuadPart;
  return 0;
}

int WindowsHostFileSystem::read(int handle, std::optional<std::int64_t> offset, char* buffer,
                                std::size_t count, std::size_t& delivered) {
  // Set first, so that failures and the end of the file report 0 bytes too.
  delivered = 0;
  Open* entry = find(handle);
  if (!entry) return ERROR_INVALID_HANDLE;
  // An absent offset is not offset 0: the record is then built but held back, and ReadFile gets
  // null and reads where the handle stands.
  OVERLAPPED place = at(offset.value_or(0));
  DWORD got = 0;
  if (!ReadFile(entry->handle, buffer, chunk(count), &got, offset ? &place : nullptr)) {
    // With an OVERLAPPED record, reading at the end fails with ERROR_HANDLE_EOF; without one it
    // succeeds with 0 bytes.
    const int error = lastError();
    // A read at or past the end of a file delivers nothing, which is no failure.
    if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return 0;
    return error;
  }
  delivered = got;
  return 0;
}

int WindowsHostFileSystem::write(int handle, std::optional<std::int64_t> offset,
                                 std::string_view bytes, std::size_t& written) {
  written = 0;
  Open* entry = find(handle);
  if (!entry) return ERROR_INVALID_HANDLE;
  OVERLAPPED place = at(offset.value_or(0));
  DWORD put = 0;
  if (!WriteFile(entry->handle, bytes.data(), chunk(bytes.size()), &put,
                 offset ? &place : nullptr)) {
    return lastError();
  }
  // May be less than bytes.size(); the rest is the caller's to send.
  written = put;
  return 0;
}

int WindowsHostFileSystem::handleKind(int handle, HandleKind& kind) {
  Open* entry = find(handle);
  if (!entry) return ERROR_INVALID_HANDLE;
  // GetFileType answers FILE_TYPE_UNKNOWN both for a failure and for a type it cannot name.
  // Clearing the error first lets the two be told apart below.
  SetLastError(ERROR_SUCCESS);
  switch (GetFileType(entry->handle)) {
    case FILE_TYPE_DISK: kind = HandleKind::regularFile; return 0;
    case FILE_TYPE_CHAR:
      kind = isConsoleOutput(entry->handle) ? HandleKind::consoleOutput : HandleKind::device;
      return 0;
    case FILE_TYPE_UNKNOWN:
      if (GetLastError() != ERROR_SUCCESS) return lastError();
      [[fallthrough]];
    // Pipes end up here as well.
    default: kind = HandleKind::device; return 0;
  }
}

int WindowsHostFileSystem::setUnprocessed(int handle) {
  Open* entry = find(handle);
  if (!entry) return ERROR_INVALID_HANDLE;
  DWORD mode = 0;
  if (!GetConsoleMode(entry->handle, &mode)) return 0;  // not a console: nothing to switch off
  // Input and output modes use the same bits for different things, so the mask must fit the
  // handle. Input mode 0x1F7 becomes 0x1F0; output mode 3 becomes 2, which keeps the wrap at the
  // line end.
  const DWORD processing =
      isConsoleOutput(entry->handle)
          ? DWORD{ENABLE_PROCESSED_OUTPUT}
          : DWORD{ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT};
  if (!SetConsoleMode(entry->handle, mode & ~processing)) return lastError();
  // A second call would read the mode already switched, so the first one found is kept.
  if (!entry->foundMode) entry->foundMode = mode;
  return 0;
}

int WindowsHostFileSystem::currentDirectory(std::string& path) {
  return toldText([](DWORD size, char* buffer) { return GetCurrentDirectoryA(size, buffer); },
                  path);
}

int WindowsHostFileSystem::driveDirectory(char drive, std::string& path) {
  const char root[] = {drive, ':', '\\', '\0'};
  // Asked first because GetFullPathNameA does not check that the drive exists.
  if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR) return ERROR_INVALID_DRIVE;
  // The full path of the drive alone is its current directory.
  const char relative[] = {drive, ':', '\0'};
  return toldText(
      [&](DWORD size, char* buffer) { return GetFullPathNameA(relative, size, buffer, nullptr); },
      path);
}

int WindowsHostFileSystem::lookUp(const std::string& path) {
  return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES ? lastError() : 0;
}

int WindowsHostFileSystem::listDirectory(const std::string& path, std::vector<std::string>& names) {
  std::string pattern = path;
  // "C:\FONTS" becomes "C:\FONTS\*" and "C:\" becomes "C:\*", without a doubled separator.
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/') pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    const int error = lastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : error;  // an empty directory
  }
  // FindFirstFileA has already filled in the first entry, so it is taken before the next is asked
  // for.
  do {
    const std::string_view name = found.cFileName;
    if (name != "." && name != "..") names.emplace_back(name);
  } while (FindNextFileA(search, &found));
  // Read before FindClose can overwrite it. The loop ends on a failure as well as after the last
  // entry, and the code tells which.
  const int error = lastError();
  FindClose(search);
  return error == ERROR_NO_MORE_FILES ? 0 : error;
}

}  // namespace korvane
