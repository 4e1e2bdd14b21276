#pragma once

#include <string>

namespace korvane::fonts {

/// The decomposition Unicode gives one character, one level deep: canonical only, or with the
/// compatibility ones too. Empty for a character that has none.
std::u32string decompositionOf(char32_t character, bool compatibility);

/// The confusable skeleton of one character, as ICU gives it; empty where it gives none.
std::u32string skeletonOf(char32_t character);

}  // namespace korvane::fonts
