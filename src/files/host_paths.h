#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
#include "files/form_path.h"
#include "files/host_file_system.h"

namespace korvane {

/// Typed file names as paths of the host, which has one drive, C: its root, with the process's
/// working directory as C's current directory.
class HostPaths {
 public:
  explicit HostPaths(HostFileSystem& host) : host_(host) {}

  /// The typed name as a full path by the name rules (formPath), with the host's drive. Raises
  /// 64 for a name that breaks a rule, 68 for a drive without a current directory.
  std::string fullPath(std::string_view name, Location where) const;
  /// The same, together with the path in the case the name was typed in.
  FormedPath fullPathKeepingCase(std::string_view name, Location where) const;

  /// The host path of a full path. Each component is found by its folded spelling where that is
  /// there, else by its spelling as typed, else by the one name that differs from it only in
  /// case; a component before the last takes only a directory. A missing last component keeps
  /// its folded name. Raises 68 for a drive other than C, 76 for a missing directory, 75 where
  /// two or more names differ from a component only in case and neither spelling is there, and
  /// the refusal's number for a refused look-up or listing.
  std::string hostPath(const FormedPath& path, Location where) const;
  /// The same for a path typed in upper case.
  std::string hostPath(std::string_view full, Location where) const {
    return hostPath(FormedPath{std::string(full), std::string(full)}, where);
  }

 private:
  HostFileSystem& host_;
};

}  // namespace korvane
