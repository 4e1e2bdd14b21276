#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "conversion/font_layouts.h"

namespace korvane {

/// The source file's header block, copied to the target unchanged; empty for an empty source.
using HeaderBlock = std::string;
inline constexpr std::size_t headerLength = layout::headerLength;

/// One letter of the source: its pixel characters, "0" for clear and "1" for set.
using LetterText = std::string;
inline constexpr std::size_t letterTextLength = layout::pfnLetterLength;

/// The most letters a source holds, and their table: one place more, so that the place after the
/// last letter is always there, and empty.
inline constexpr int mostLetters = 256;
using LetterTable = std::array<LetterText, mostLetters + 1>;

/// A source font in memory: its header, its letters and how many there are.
struct SourceFont {
  HeaderBlock header;
  LetterTable letters;
  int letterCount = 0;
};

}  // namespace korvane
