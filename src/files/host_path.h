#pragma once

#include <string>
#include <string_view>

#include "errors/location.h"
#include "files/form_path.h"
#include "files/host_file_system.h"

namespace korvane {

// The drives as the host has them: only drive C, which stands for the host's root; its current
// directory is the process's working directory.
DriveState hostDrives(HostFileSystem& host);

// The host path of a formed path. Each component is found by its exact name first, else by a
// name that differs only in case (the first in byte order); a last component that is not there
// keeps its folded name, so that a file created for it bears that name. Raises 68 for a drive
// other than C, 76 for a directory of the path that is not there.
std::string hostPath(HostFileSystem& host, std::string_view formedPath, Location where);

}  // namespace korvane
