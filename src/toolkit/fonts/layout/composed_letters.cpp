#include "toolkit/fonts/layout/composed_letters.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <array>
#include <utility>

#include "toolkit/fonts/layout/unicode_data.h"

namespace korvane::fonts {

namespace {

// The spacing forms of the combining marks that Unicode gives none as a decomposition (the
// ASCII accents, the caron's modifier letter) or that a console font draws as another: the
// comma below as the comma.
// clang-format off
constexpr std::array<std::pair<char32_t, char32_t>, 7> ownAccents = {{
  {0x0300, U'`'}, {0x0302, U'^'}, {0x0302, 0x02C6}, {0x0303, U'~'}, {0x030C, 0x02C7},
  {0x0326, U','}, {0x0313, 0x2019},
}};
// clang-format on

// The spacing characters whose compatibility decomposition is a space and the mark (¨ for the
// diaeresis), then those of the project's table.
std::vector<char32_t> spacingFormsOf(char32_t mark) {
  std::vector<char32_t> forms;
  for (char32_t c = 0xA0; c < 0x300; ++c) {
    const std::u32string decomposition = decompositionOf(c, true);
    if (decomposition.size() == 2 && decomposition[0] == U' ' && decomposition[1] == mark) {
      forms.push_back(c);
    }
  }
  for (const auto& [combining, spacing] : ownAccents) {
    if (combining == mark) forms.push_back(spacing);
  }
  return forms;
}

// The first and last rows with a set pixel; none in a blank letter.
std::optional<std::pair<int, int>> setRowsOf(const std::string& letter, Size size) {
  std::optional<std::pair<int, int>> rows;
  for (std::size_t y = 0; y < size.height; ++y) {
    if (letter.find('1', y * size.width) >= (y + 1) * size.width) continue;
    const int row = static_cast<int>(y);
    rows = rows ? std::pair{rows->first, row} : std::pair{row, row};
  }
  return rows;
}

}  // namespace

std::optional<Composition> compositionOf(char32_t character) {
  const std::u32string parts = decompositionOf(character, false);
  if (parts.size() != 2 || u_getCombiningClass(static_cast<UChar32>(parts[1])) == 0) {
    return std::nullopt;
  }
  Composition composition;
  composition.base = parts[0];
  composition.mark = parts[1];
  composition.accents = spacingFormsOf(parts[1]);
  if (composition.accents.empty()) return std::nullopt;
  // Unicode's classes of marks below: attached (202) and not (220), and their left and right.
  const uint8_t place = u_getCombiningClass(static_cast<UChar32>(parts[1]));
  composition.below = place == 202 || (place >= 218 && place <= 222);
  return composition;
}

std::optional<char32_t> composedOf(char32_t base, char32_t mark) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* normalizer = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return std::nullopt;
  const UChar32 composed =
      unorm2_composePair(normalizer, static_cast<UChar32>(base), static_cast<UChar32>(mark));
  if (composed < 0) return std::nullopt;
  return static_cast<char32_t>(composed);
}

std::string composedLetter(const std::string& base, const std::string& accent, Size letter,
                           bool below) {
  const auto baseRows = setRowsOf(base, letter);
  const auto accentRows = setRowsOf(accent, letter);
  if (!baseRows || !accentRows) return base;
  const int lastRow = static_cast<int>(letter.height) - 1;
  int shift = 0;
  if (below) {
    // Just under the letter's lowest row, where a cedilla or an ogonek joins it, so far as the
    // letter's last row allows.
    shift = std::min(baseRows->second + 1 - accentRows->first, lastRow - accentRows->second);
  } else {
    // A clear row above the letter's highest, lowered into it where the letter's top is too
    // near (a capital in a short cell).
    shift = std::max(baseRows->first - 2 - accentRows->second, -accentRows->first);
  }
  std::string composed = base;
  const auto width = static_cast<int>(letter.width);
  for (int y = accentRows->first; y <= accentRows->second; ++y) {
    const int to = y + shift;
    if (to < 0 || to > lastRow) continue;
    for (int x = 0; x < width; ++x) {
      if (accent[static_cast<std::size_t>(y * width + x)] == '1') {
        composed[static_cast<std::size_t>(to * width + x)] = '1';
      }
    }
  }
  return composed;
}

}  // namespace korvane::fonts
