#pragma once

#include <optional>
#include <string>

namespace korvane::view {

/// A letter's character as a label shows it: the character itself where it takes one column of
/// the output (`unicode` for an output of UTF-8, else ASCII alone), else "U+00E9".
std::string characterLabel(char32_t character, bool unicode);

/// For a title: "é U+00E9", or "U+00E9" alone where the character cannot be shown.
std::string characterTitle(char32_t character, bool unicode);

/// The character that `--letter` names: one character in UTF-8 that is not a digit, or U+XXXX in
/// hexadecimal; none for anything else.
std::optional<char32_t> characterNamed(std::string_view text);

}  // namespace korvane::view
