#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// How an accented letter is made of a base letter and one accent, as Unicode decomposes it.
struct Composition {
  char32_t base = 0;
  char32_t mark = 0;  ///< the combining mark
  /// The spacing characters that draw the accent, the one to take first first ("´" for the
  /// acute, "`" for the grave).
  std::vector<char32_t> accents;
  bool below = false;  ///< the accent goes under the letter (a cedilla, an ogonek)
};

/// The composition of a character that Unicode decomposes into a base and one combining mark
/// that a spacing character draws (ś is s and ´, ş is s and ¸, Ё is Е and ¨); none for any
/// other.
std::optional<Composition> compositionOf(char32_t character);

/// The one character that Unicode composes of a base and a combining mark (E and the
/// diaeresis, Ë), if any.
std::optional<char32_t> composedOf(char32_t base, char32_t mark);

/// The letter of a composed character from the letters of its base and its accent, both as the
/// font places them: the accent moved to stand a clear row above the base's set pixels, or
/// lowered so far as the letter's top allows, or just under the base's pixels; its columns
/// kept, as a font centres its accents.
std::string composedLetter(const std::string& base, const std::string& accent, Size letter,
                           bool below);

}  // namespace korvane::fonts
