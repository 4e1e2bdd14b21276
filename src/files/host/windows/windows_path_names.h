#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Whether Windows takes a path's last component for one of its devices: CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9 (and CONIN$, CONOUT$, CLOCK$), without regard to case and with or
// without an extension.
bool namesReservedDevice(std::string_view component);

// The path that Windows is asked to open for a formed path. The formed path as it stands, except
// where its last component is a name that Windows keeps for a device: that one is given in the
// literal form (\\?\ before it, every separator a backslash), in which Windows takes no name for
// a device, so that it is a plain file there as everywhere else.
std::string windowsPath(std::string_view formedPath);

}  // namespace korvane
