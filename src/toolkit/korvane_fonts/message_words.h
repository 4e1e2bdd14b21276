#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::toolkit {

/// "1 letter", "2 letters": the count and the word that goes with it.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

/// Raises a ToolFailure naming the file when its `size` does not hold the whole header, which
/// every PFN and CPF begins with. Returns only for a file that holds it.
void needWholeHeader(std::string_view name, std::size_t size);

/// What a CPF holds after its last whole letter, in words: "7 bytes left over after the last
/// whole letter of 16 bytes".
std::string leftOverBytesText(std::size_t bytes);

}  // namespace korvane::toolkit
