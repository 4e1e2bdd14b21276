#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace korvane::toolkit {

/// The name among `names` that `word` was most likely meant as: the nearest within two edits
/// (a letter added, left out, changed, or two swapped), else the one name it begins; none where
/// no name or more than one is as near.
std::optional<std::string_view> nearestName(std::string_view word,
                                            std::span<const std::string_view> names);

}  // namespace korvane::toolkit
