#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

/// The one item of a finished answer line, blanks around it dropped, a leading double quote
/// keeping all up to the next; nothing when more than blanks follows the item.
std::optional<std::string> splitItem(std::string_view line);

}  // namespace korvane
