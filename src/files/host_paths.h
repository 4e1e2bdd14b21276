#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
#include "files/form_path.h"
#include "files/host_file_system.h"

namespace korvane {

/// Typed file names as paths of the host, through its file system. Each host links its own (in
/// files/host/posix and files/host/windows):
/// - POSIX: one drive, C, its root the file system's root and its current directory the
///   process's working directory; the names in a path are found without regard to case.
/// - Windows: the host's own drives, each with the current directory the host keeps for it (the
///   working directory's drive with the working directory); the host finds names whatever their
///   case, and a name that Windows keeps for a device is opened as a plain file.
class HostPaths {
 public:
  explicit HostPaths(HostFileSystem& host) : host_(host) {}

  /// The typed name as a full path by the name rules (formPath), on the drive it names or the
  /// current one. Raises 64 for a name that breaks a rule, 68 for a drive without a current
  /// directory.
  std::string fullPath(std::string_view name, Location where) const;
  /// The same, together with the path in the case the name was typed in (on Windows, the
  /// folded path twice).
  FormedPath fullPathKeepingCase(std::string_view name, Location where) const;

  /// The host path of a full path; raises 68 for a drive the host has not. On POSIX, each
  /// component is found by its folded spelling where that is there, else by its spelling as
  /// typed, else by the one name that differs from it only in case; a component before the last
  /// takes only a directory. A missing last component keeps its folded name. Raises 76 for a
  /// missing directory, 75 where two or more names differ from a component only in case and
  /// neither spelling is there, and the refusal's number for a refused look-up or listing. On
  /// Windows, the full path as it stands, a device's name in its last component in the literal
  /// form (windowsPath).
  std::string hostPath(const FormedPath& path, Location where) const;
  /// The same for a path typed in upper case.
  std::string hostPath(std::string_view full, Location where) const {
    return hostPath(FormedPath{std::string(full), std::string(full)}, where);
  }

 private:
  HostFileSystem& host_;
};

}  // namespace korvane
