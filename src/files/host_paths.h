#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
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

  /// The host path of a full path, each component found by its exact name, else by one that
  /// differs only in case; a missing last component keeps its folded name. Raises 68 for a
  /// drive other than C, 76 for a missing directory, the refusal's number for a refused look-up.
  std::string hostPath(std::string_view full, Location where) const;

 private:
  HostFileSystem& host_;
};

}  // namespace korvane
