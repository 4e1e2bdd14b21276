#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::toolkit {

/// "1 letter", "2 letters": the count and the word that goes with it.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

/// "0A": a byte in two hexadecimal digits.
std::string hexByte(unsigned char byte);

/// A header's bytes in hexadecimal, a blank between each: "4B 4F 52 56 41 4E 45 08 10".
std::string headerHex(std::string_view header);

/// Raises a ToolFailure naming the file when its `size` does not hold the whole header, which
/// every PFN and CPF begins with. Returns only for a file that holds it.
void needWholeHeader(std::string_view name, std::size_t size);

/// What a CPF holds after its last whole letter, in words: "7 bytes left over after the last
/// whole letter of 16 bytes".
std::string leftOverBytesText(std::size_t bytes);

}  // namespace korvane::toolkit
