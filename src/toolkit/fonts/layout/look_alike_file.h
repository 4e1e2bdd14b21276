#pragma once

#include <string_view>
#include <vector>

namespace korvane::fonts {

/// The classes of characters that look the same in a file of look-alikes (--look-alikes): a
/// class a line, each character written U+ and 4 to 6 hexadecimal digits, blanks between them;
/// from a '#' to the end of the line a comment; blank lines ignored. Anything else raises a
/// ToolFailure naming the file and its line.
std::vector<std::vector<char32_t>> lookAlikeClasses(std::string_view content,
                                                    std::string_view name);

}  // namespace korvane::fonts
