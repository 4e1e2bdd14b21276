#pragma once

#include "console/console_host.h"
#include "console/keyboard.h"
#include "files/host_file_system.h"

namespace korvane {

/// The converter over one host: the console, the file table, the end hook that closes every
/// file, and one conversion under the program's ends. Returns the exit status.
int runConverter(ConsoleHost& consoleHost, Keyboard& keyboard, HostFileSystem& fileSystem);

}  // namespace korvane
