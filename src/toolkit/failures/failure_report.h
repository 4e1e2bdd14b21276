#pragma once

#include <string_view>

namespace korvane::toolkit {

/// Called in main's catch of everything: says on standard error, after the program's name, what
/// ended the run (a ToolFailure's message and, for a usage one, the pointer to --help; running
/// out of memory; any other exception's own words).
void reportFailure(std::string_view program) noexcept;

}  // namespace korvane::toolkit
