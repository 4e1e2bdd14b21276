#pragma once

#include <string_view>

namespace korvane::fonts {

/// The mark a PCF font begins with.
inline constexpr std::string_view pcfMark =
    "\x01"
    "fcp";

/// Whether a PCF font, told by its mark, is cut short: its table of contents, or a table it
/// lists, reaches past the content's end. False for content without the PCF mark.
bool pcfCutShort(std::string_view content);

}  // namespace korvane::fonts
