#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Takes the one item out of a finished answer line: blanks around it are dropped, a leading
// double quote keeps everything up to the next one. Nothing when the line holds more than blanks
// after the item (a comma, text after a closing quote): the answer is then asked again.
std::optional<std::string> splitItem(std::string_view line);

}  // namespace korvane
