#pragma once

#include <string>
#include <string_view>

namespace korvane::fonts {

/// The decomposition Unicode gives one character, one level deep: canonical only, or with the
/// compatibility ones too. Empty for a character that has none.
std::u32string decompositionOf(char32_t character, bool compatibility);

/// UTF-8 text in Unicode's composed form (NFC), so that e and a combining acute accent are é;
/// the text unchanged where it is not UTF-8.
std::string composedText(std::string_view text);

/// The confusable skeleton of one character, as ICU gives it; empty where it gives none.
std::u32string skeletonOf(char32_t character);

}  // namespace korvane::fonts
