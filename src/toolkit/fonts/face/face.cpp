/*
 * Names font formats and chooses the strike a request is served from. chosenStrike reports a
 * missing strike as none, for callers that can go on without it; requestedStrike wraps it and
 * turns none into a failure that lists what the font holds.
 */
#include "toolkit/fonts/face/face.h"

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

std::string sizeText(Size size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

std::string_view formatName(FaceFormat format) {
  switch (format) {
    case FaceFormat::psf1: return "PSF1";
    case FaceFormat::psf2: return "PSF2";
    case FaceFormat::bdf: return "BDF";
    case FaceFormat::pcf: return "PCF";
    case FaceFormat::openTypeBitmap:
    case FaceFormat::openTypeOutline: return "OpenType";
    case FaceFormat::hex: return "hex";
  }
  // Reached only by a value outside the enumerators; without a default case a compiler can warn of
  // a format left out above.
  return "bitmap";
}

std::string formatDescription(FaceFormat format) {
  return std::string(formatName(format)) + (format == FaceFormat::openTypeBitmap ? " bitmap font"
                                            : format == FaceFormat::openTypeOutline
                                                ? " outline font"
                                                : " font");
}

std::optional<std::size_t> chosenStrike(const std::vector<Size>& strikes,
                                        const FaceRequest& request) {
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < strikes.size(); ++i) {
    const Size cell = strikes[i];
    if (request.strike) {
      // A named strike must match exactly and the letter's size plays no part; the first of equal
      // cells is taken.
      if (cell == *request.strike) return i;
      continue;
    }
    // By letterHolds a 9-column cell fits an 8-column letter: for 8 x 16, a strike of 9 x 16 (area
    // 144) wins over 8 x 14 (112).
    const bool fits = letterHolds(request.letter, cell);
    if (!best) {
      best = i;
      continue;
    }
    const Size old = strikes[*best];
    const bool oldFits = letterHolds(request.letter, old);
    const auto area = [](Size size) { return size.width * size.height; };
    if (fits != oldFits ? fits : (fits ? area(cell) > area(old) : area(cell) < area(old))) {
      best = i;
    }
  }
  return best;
}

std::size_t requestedStrike(const std::vector<Size>& strikes, const FaceRequest& request,
                            std::string_view name) {
  if (const std::optional<std::size_t> strike = chosenStrike(strikes, request)) return *strike;
  std::string held;
  for (const Size size : strikes) held += (held.empty() ? "" : ", ") + sizeText(size);
  // fail raises, so no return follows. Without a named strike, chosenStrike gives none only for an
  // empty list.
  toolkit::fail(toolkit::printableText(name) + ": no strike of " +
                sizeText(request.strike.value_or(Size{})) + "; the font holds " + held);
}

}  // namespace korvane::fonts
