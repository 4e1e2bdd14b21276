#pragma once

#include <optional>
#include <string>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// Whether a character is one of the line graphics drawn by rule: box drawing (U+2500 to
/// U+257F), the blocks and the shades (U+2580 to U+259F).
constexpr bool isDrawnByRule(char32_t character) {
  return character >= 0x2500 && character <= 0x259F;
}

/// A line graphic drawn by rule in a letter of `letter`, as its pixel characters ("1" set, "0"
/// clear, row after row); none for a character that is not one. Every letter has one line
/// thickness and one crossing row and column, chosen from the letter's size alone, so that the
/// letters join on a screen: a line reaches the edges it runs to, a double line is two lines a
/// thickness apart around the single one, blocks fill exactly their part and shades cover the
/// letter evenly and tile.
std::optional<std::string> drawnLetter(char32_t character, Size letter);

}  // namespace korvane::fonts
