/*
 * Finds a letter for a character from other characters' glyphs: a look-alike, a look-alike of its
 * base with the same accent, or a base and an accent put together. standInsFor gathers the
 * characters such a search may ask for, while GlyphLetters runs the search over the faces and
 * their placements and returns the pixels, the face they came from and the words for a note. The
 * two follow the same look-alikes and compositions, so a new way to stand in has to be added to
 * both.
 */
#include "toolkit/fonts/layout/letter_filling.h"

#include <algorithm>

#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/layout/composed_letters.h"

namespace korvane::fonts {

std::vector<char32_t> standInsFor(const std::vector<char32_t>& characters,
                                  const LookAlikes& lookAlikes) {
  std::vector<char32_t> standIns;
  auto add = [&](const std::vector<char32_t>& more) {
    standIns.insert(standIns.end(), more.begin(), more.end());
  };
  for (const char32_t character : characters) {
    add(lookAlikes.of(character));
    const std::optional<Composition> composition = compositionOf(character);
    if (!composition) continue;
    add({composition->base});
    add(composition->accents);
    for (const char32_t base : lookAlikes.of(composition->base)) {
      add({base});
      if (const auto composed = composedOf(base, composition->mark)) add({*composed});
    }
  }
  // Sorted first, since std::unique drops only neighbouring duplicates; two characters may share a
  // base or an accent.
  std::sort(standIns.begin(), standIns.end());
  standIns.erase(std::unique(standIns.begin(), standIns.end()), standIns.end());
  return standIns;
}

// Faces are tried in order, and a glyph that does not fit its letter passes the turn to the next
// face. One index serves faces_ and placements_, so both must keep the same order.
std::optional<std::pair<std::string, std::size_t>> GlyphLetters::of(char32_t character) const {
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    const Glyph* glyph = faces_[i].face.glyphOf(character);
    if (glyph == nullptr) continue;
    if (std::optional<std::string> letter = placedLetter(*glyph, placements_[i])) {
      return std::pair{std::move(*letter), i};
    }
  }
  return std::nullopt;
}

std::optional<StandIn> GlyphLetters::lookAlikeFor(char32_t character,
                                                  const LookAlikes& lookAlikes) const {
  for (const char32_t alike : lookAlikes.of(character)) {
    if (auto found = of(alike)) {
      return StandIn{std::move(found->first), found->second, "from " + namedCharacter(alike)};
    }
  }
  return std::nullopt;
}

std::optional<StandIn> GlyphLetters::standInFor(char32_t character,
                                                const LookAlikes& lookAlikes) const {
  if (std::optional<StandIn> alike = lookAlikeFor(character, lookAlikes)) return alike;
  const std::optional<Composition> composition = compositionOf(character);
  if (!composition) return std::nullopt;
  // A look-alike of the base with the same accent, as one character a font has: Ё as Ë.
  for (const char32_t base : lookAlikes.of(composition->base)) {
    const std::optional<char32_t> composed = composedOf(base, composition->mark);
    if (!composed) continue;
    if (auto found = of(*composed)) {
      return StandIn{std::move(found->first), found->second, "from " + namedCharacter(*composed)};
    }
  }
  // The base's own glyph comes before its look-alikes; baseCharacter follows whichever was found,
  // so that the note names the character really drawn.
  std::optional<std::pair<std::string, std::size_t>> base = of(composition->base);
  char32_t baseCharacter = composition->base;
  if (!base) {
    for (const char32_t alike : lookAlikes.of(composition->base)) {
      if ((base = of(alike))) {
        baseCharacter = alike;
        break;
      }
    }
  }
  if (!base) return std::nullopt;
  // The accent may come from another face than the base, but the result reports the base's face
  // alone and takes its letter size.
  for (const char32_t accent : composition->accents) {
    const auto accentLetter = of(accent);
    if (!accentLetter) continue;
    const Size letter = placements_[base->second].letter;
    return StandIn{
        composedLetter(base->first, accentLetter->first, letter, composition->below), base->second,
        "composed of " + namedCharacter(baseCharacter) + " and " + namedCharacter(accent)};
  }
  return std::nullopt;
}

// A control or blank character would show nothing in a note, so it is named by its code point
// alone.
std::string namedCharacter(char32_t character) {
  if (isControl(character) || isBlank(character)) return codePointText(character);
  return utf8Of(character) + " " + codePointText(character);
}

// Expects ascending bytes: 3, 4, 5, 9 give two runs, 3 to 5 and 9 alone. An empty list gives an
// empty text.
std::string byteRuns(const std::vector<std::size_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t end = i;
    while (end + 1 < bytes.size() && bytes[end + 1] == bytes[end] + 1) ++end;
    if (!text.empty()) text += ", ";
    text += byteText(bytes[i]);
    if (end > i) {
      text += '-';  // appended, as g++ 12 would warn at -O3 of "-" + a string
      text += byteText(bytes[end]);
    }
    i = end + 1;
  }
  return text;
}

}  // namespace korvane::fonts
