#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
#include "files/host_file_system.h"

namespace korvane {

// Typed file names as paths of the host. The host has one drive, C, which stands for its root;
// C's current directory is the process's working directory.
//
// An opening takes a name in two steps, each asked once: the name rules first, whose failures
// come before the file number is looked at, then the host, whose answers come after it.
class HostPaths {
 public:
  explicit HostPaths(HostFileSystem& host) : host_(host) {}

  // The typed name as a full path by the name rules (formPath), with the drives as the host has
  // them. Raises 64 for a name that breaks a rule, 68 for a drive without a current directory.
  std::string formed(std::string_view name, Location where) const;

  // The host path of a formed path. Each component is found by its exact name first, else by a
  // name that differs only in case (the first in byte order); a last component that is not there
  // keeps its folded name, so that a file created for it bears that name. Raises 68 for a drive
  // other than C, 76 for a directory of the path that is not there, and the refusal's number
  // where the host refuses a look-up or a listing.
  std::string hostPath(std::string_view formedPath, Location where) const;

 private:
  HostFileSystem& host_;
};

}  // namespace korvane
