#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/fonts/layout/font_layout.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/fonts/layout/look_alikes.h"

namespace korvane::fonts {

/// The characters whose glyphs may stand in for those of `characters`: their look-alikes, the
/// bases and accents they are composed of, and those bases' look-alikes.
std::vector<char32_t> standInsFor(const std::vector<char32_t>& characters,
                                  const LookAlikes& lookAlikes);

/// A letter that the fonts give for a character they lack, and how.
struct StandIn {
  std::string letter;
  std::size_t face = 0;  ///< the font that gave the glyph (the base's, composed)
  std::string how;       ///< "from A U+0041", "composed of s U+0073 and ´ U+00B4"
};

/// The letters of glyphs across the fonts, each from the first font that has the character
/// and whose glyph fits the letter.
class GlyphLetters {
 public:
  GlyphLetters(const std::vector<NamedFace>& faces, const std::vector<Placement>& placements)
      : faces_(faces), placements_(placements) {}

  /// The letter of the character's own glyph, with the font it is from.
  std::optional<std::pair<std::string, std::size_t>> of(char32_t character) const;

  /// A letter for a character none of the fonts has: a look-alike's (the first the fonts
  /// have), else the letter composed of its base (or the base's look-alike) and its accent.
  std::optional<StandIn> standInFor(char32_t character, const LookAlikes& lookAlikes) const;

 private:
  std::optional<StandIn> lookAlikeFor(char32_t character, const LookAlikes& lookAlikes) const;

  const std::vector<NamedFace>& faces_;
  const std::vector<Placement>& placements_;
};

/// The character as the notes name it: "А U+0410", or the code point alone for one that shows
/// as nothing.
std::string namedCharacter(char32_t character);

/// The bytes of a list as the notes give them, runs joined: "0xB0-0xDF, 0xFE".
std::string byteRuns(const std::vector<std::size_t>& bytes);

}  // namespace korvane::fonts
