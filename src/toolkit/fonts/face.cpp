/*
 * Picks one strike out of a font's list of cell sizes, and turns sizes and code points into text.
 * The choice is a single pass that keeps the index of the best candidate so far; the text helpers
 * work from their argument alone.
 */
#include "toolkit/fonts/face.h"

#include <cstdio>

namespace korvane::fonts {

std::string sizeText(Size size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

std::optional<std::size_t> chosenStrike(const std::vector<Size>& strikes,
                                        const FaceRequest& request) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < strikes.size(); ++i) {
    const Size cell = strikes[i];
    if (request.strike) {
      if (cell == *request.strike) return i;
      continue;
    }
    const bool fits = cell.width <= request.letter.width && cell.height <= request.letter.height;
    if (!best) {
      best = i;
      continue;
    }
    const Size old = strikes[*best];
    const bool oldFits = old.width <= request.letter.width && old.height <= request.letter.height;
    const auto area = [](Size size) { return size.width * size.height; };
    // A strike that fits beats one that does not; of two that fit the larger area wins, of two
    // that do not the smaller. For a letter of 8 x 16, the strikes 16 x 32, 8 x 8, 8 x 16 make
    // `best` 0, then 1, then 2. Equal areas keep the earlier strike.
    if (fits != oldFits ? fits : (fits ? area(cell) > area(old) : area(cell) < area(old))) {
      best = i;
    }
  }
  return best;
}

std::string codePointText(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
  return text;
}

std::string utf8Of(char32_t character) {
  std::string bytes;
  const auto put = [&bytes](char32_t value) { bytes += static_cast<char>(value); };
  if (character < 0x80) {
    put(character);
  } else if (character < 0x800) {
    // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    put(0xC0 | character >> 6);
    put(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    put(0xE0 | character >> 12);
    put(0x80 | (character >> 6 & 0x3F));
    put(0x80 | (character & 0x3F));
  } else {
    put(0xF0 | character >> 18);
    put(0x80 | (character >> 12 & 0x3F));
    put(0x80 | (character >> 6 & 0x3F));
    put(0x80 | (character & 0x3F));
  }
  return bytes;
}

}  // namespace korvane::fonts
