// The paths of the Windows host: the formed path is a Windows path as it stands, with the
// drives, their current directories and the search without regard to case all the host's own.
// The host file system tells the drives and their directories, so that this needs no Windows
// header and is tested on any host.
#include <optional>
#include <string>

#include "errors/runtime_error.h"
#include "files/form_path.h"
#include "files/host/windows/windows_path_names.h"
#include "files/host_paths.h"

namespace korvane {
namespace {

// A full path's drive and the separator after it: "C:\" of "C:\FONTS".
constexpr std::size_t driveRootLength = 3;

// The current directory of a drive, below its root ("FONTS" for C:\FONTS, empty at the root),
// or none where there is no such drive. The current drive's is the process's working directory.
std::optional<std::string> driveDirectory(HostFileSystem& host, char drive) {
  std::string cwd;
  if (host.currentDirectory(cwd) == 0 && cwd.size() >= driveRootLength &&
      foldCase(cwd[0]) == drive && cwd[1] == ':') {
    return cwd.substr(driveRootLength);
  }
  std::string full;
  if (host.driveDirectory(drive, full) != 0 || full.size() < driveRootLength) return std::nullopt;
  return full.substr(driveRootLength);
}

// The working directory's drive letter, C where the directory has none (a network path).
char currentDrive(HostFileSystem& host) {
  std::string cwd;
  if (host.currentDirectory(cwd) == 0 && cwd.size() >= 2 && cwd[1] == ':') return foldCase(cwd[0]);
  return 'C';
}

bool driveExists(HostFileSystem& host, char drive) {
  std::string directory;
  return host.driveDirectory(drive, directory) == 0;
}

}  // namespace

std::string HostPaths::fullPath(std::string_view name, Location where) const {
  const char drive = name.size() >= 2 && name[1] == ':' ? foldCase(name[0]) : currentDrive(host_);
  std::optional<std::string> directory = driveDirectory(host_, drive);
  if (directory && !directory->empty() && isSeparator(directory->back())) directory->pop_back();
  return formPath(name, DriveState{drive, std::move(directory)}, where);
}

// Windows finds a name whatever its case, and two names that differ only in case are one file:
// the spelling as typed adds nothing to the folded one.
FormedPath HostPaths::fullPathKeepingCase(std::string_view name, Location where) const {
  std::string full = fullPath(name, where);
  return FormedPath{full, full};
}

std::string HostPaths::hostPath(const FormedPath& full, Location where) const {
  const std::string_view formedPath = full.folded;
  if (formedPath.size() < 2 || formedPath[1] != ':' || !driveExists(host_, formedPath[0])) {
    raiseError(ErrorNumber::deviceUnavailable, where);
  }
  return windowsPath(formedPath);
}

}  // namespace korvane
