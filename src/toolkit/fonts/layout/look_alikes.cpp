#include "toolkit/fonts/layout/look_alikes.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/fonts/layout/unicode_data.h"

namespace korvane::fonts {

namespace {

// The project's own look-alikes, where Unicode's data gives none or one of another shape.
// clang-format off
constexpr std::array<std::pair<char32_t, char32_t>, 7> ownTable = {{
  {0x0399, U'I'},  // Greek capital iota, whose skeleton is the small l
  {0x0406, U'I'},  // Cyrillic capital byelorussian-ukrainian i, likewise
  {0x04C0, U'I'},  // Cyrillic palochka, likewise
  {0x2014, 0x2015},  // the em dash and the horizontal bar, whose skeleton is a katakana mark
  {0x2015, 0x2014},
  {0x2212, U'-'},  // the minus sign, which a console shows as the hyphen-minus
  {0x0110, 0x00D0},  // the capital D with stroke, drawn as the capital eth
}};
// Skeletons that name a letter a reader tells apart in an upright font: Cyrillic г and м (the
// r and the turned w). Of the small Greek letters only the omicron is its Latin look-alike;
// the others (α, ι with no dot, ν) a Greek reader tells from them.
constexpr std::array<char32_t, 2> unlikeSkeletons = {0x0433, 0x043C};
constexpr char32_t omicron = 0x03BF;
// clang-format on

// The one character of a character's skeleton, when it is one and another.
std::optional<char32_t> singleSkeletonOf(char32_t character) {
  const std::u32string skeleton = skeletonOf(character);
  if (skeleton.size() != 1 || skeleton[0] == character) return std::nullopt;
  return skeleton[0];
}

bool sameCase(char32_t a, char32_t b) {
  const auto caseOf = [](char32_t c) {
    const auto point = static_cast<UChar32>(c);
    return u_isupper(point) ? 1 : u_islower(point) ? 2 : 0;
  };
  return caseOf(a) == caseOf(b) && caseOf(a) != 0;
}

bool isGreekOrCyrillic(char32_t character) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
  return U_SUCCESS(status) && (script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC);
}

// Punctuation, spaces and mathematical symbols, whose look-alike is taken only from the
// symbols of Latin-1: ∙ from ·, never a letter or digit (∣ is no l).
bool isPunctuationOrSpace(char32_t character) {
  const auto mask = U_GET_GC_MASK(static_cast<UChar32>(character));
  return (mask & (U_GC_P_MASK | U_GC_ZS_MASK | U_GC_SM_MASK)) != 0;
}

bool isLatin1Symbol(char32_t character) {
  return character < 0x100 && !u_isalnum(static_cast<UChar32>(character));
}

// A decomposition of one character that keeps the shape: a canonical singleton (the Ohm sign
// to Omega), a no-break form (the no-break space to the space, the no-break hyphen to the
// hyphen), a space of another width to the space.
std::optional<char32_t> singleDecompositionOf(char32_t character) {
  const auto point = static_cast<UChar32>(character);
  const auto type =
      static_cast<UDecompositionType>(u_getIntPropertyValue(point, UCHAR_DECOMPOSITION_TYPE));
  const bool space = (U_GET_GC_MASK(point) & U_GC_ZS_MASK) != 0;
  if (type != U_DT_CANONICAL && type != U_DT_NOBREAK && !(type == U_DT_COMPAT && space)) {
    return std::nullopt;
  }
  const std::u32string decomposition = decompositionOf(character, true);
  if (decomposition.size() != 1) return std::nullopt;
  return decomposition[0];
}

}  // namespace

std::optional<char32_t> lookAlikeOf(char32_t character) {
  const auto own = std::find_if(ownTable.begin(), ownTable.end(),
                                [&](const auto& pair) { return pair.first == character; });
  if (own != ownTable.end()) return own->second;
  if (const std::optional<char32_t> single = singleDecompositionOf(character)) return single;
  const bool letter = isGreekOrCyrillic(character);
  if (!letter && !isPunctuationOrSpace(character)) return std::nullopt;
  if (std::find(unlikeSkeletons.begin(), unlikeSkeletons.end(), character) !=
          unlikeSkeletons.end() ||
      (character >= 0x03B1 && character <= 0x03FF && character != omicron &&
       u_islower(static_cast<UChar32>(character)))) {
    return std::nullopt;
  }
  const std::optional<char32_t> skeleton = singleSkeletonOf(character);
  if (!skeleton) return std::nullopt;
  if (letter ? sameCase(character, *skeleton) : isLatin1Symbol(*skeleton)) return skeleton;
  return std::nullopt;
}

LookAlikes::LookAlikes(const std::vector<std::vector<char32_t>>& classes) {
  for (const std::vector<char32_t>& members : classes) {
    // The last of a class that a font has is the one taken, as such files are written.
    for (const char32_t character : members) {
      std::vector<char32_t>& alikes = fromClasses_[character];
      for (auto other = members.rbegin(); other != members.rend(); ++other) {
        if (*other != character &&
            std::find(alikes.begin(), alikes.end(), *other) == alikes.end()) {
          alikes.push_back(*other);
        }
      }
    }
  }
  // Latin, Greek and Cyrillic, the spaces and punctuation, the letter-like symbols: where
  // Unicode's data gives the look-alikes taken.
  constexpr std::pair<char32_t, char32_t> ranges[] = {
      {0x00A0, 0x024F}, {0x0370, 0x052F}, {0x2000, 0x206F}, {0x2100, 0x214F}, {0x2212, 0x2212}};
  for (const auto& [first, last] : ranges) {
    for (char32_t character = first; character <= last; ++character) {
      if (const std::optional<char32_t> alike = lookAlikeOf(character)) {
        byLikeness_.emplace(*alike, character);
      }
    }
  }
}

std::vector<char32_t> LookAlikes::of(char32_t character) const {
  std::vector<char32_t> alikes;
  auto add = [&](char32_t other) {
    if (other != character && std::find(alikes.begin(), alikes.end(), other) == alikes.end()) {
      alikes.push_back(other);
    }
  };
  if (const auto found = fromClasses_.find(character); found != fromClasses_.end()) {
    for (const char32_t other : found->second) add(other);
  }
  // What it looks like, and what that looks like in turn, each with those that look like it.
  std::optional<char32_t> key = character;
  for (int step = 0; key && step < 3; ++step) {
    if (step != 0) add(*key);
    const auto [from, to] = byLikeness_.equal_range(*key);
    for (auto at = from; at != to; ++at) add(at->second);
    key = lookAlikeOf(*key);
  }
  return alikes;
}

}  // namespace korvane::fonts
