#pragma once

#include <string>
#include <string_view>

namespace korvane::view {

// Bytes from a file or a command line made safe to show on a terminal: every control byte
// (0x00 to 0x1F and 0x7F) and every byte from 0x80 on becomes `substitute`, or, when it is
// empty, \xNN (a backslash then too), so that no byte of the input can start an escape
// sequence.
std::string printableText(std::string_view bytes, std::string_view substitute = {});

}  // namespace korvane::view
