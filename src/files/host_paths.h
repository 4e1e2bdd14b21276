#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
#include "files/form_path.h"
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
  // The same, together with the path in the case the name was typed in.
  FormedPath formedKeepingCase(std::string_view name, Location where) const;

  // The host path of a formed path. Each component is found by its folded spelling where that
  // is there, else by its spelling as typed, else by the one name that differs from it only in
  // case; a component before the last takes only a directory. A last component that is not
  // there keeps its folded name, so that a file created for it bears that name. Raises 68 for a
  // drive other than C, 76 for a directory of the path that is not there, 75 where two or more
  // names differ from a component only in case and neither spelling is there (nothing tells
  // which is meant), and the refusal's number where the host refuses a look-up or a listing.
  std::string hostPath(const FormedPath& path, Location where) const;
  // A path typed in upper case.
  std::string hostPath(std::string_view formedPath, Location where) const {
    return hostPath(FormedPath{std::string(formedPath), std::string(formedPath)}, where);
  }

 private:
  HostFileSystem& host_;
};

}  // namespace korvane
