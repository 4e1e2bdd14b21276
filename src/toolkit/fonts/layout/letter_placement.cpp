/*
 * Fits a font's cell into a letter of fixed pixel count and copies its glyphs there as text of 0
 * and 1. placementOf judges the cell and works out the baseline for the whole face; placedLetter
 * then takes that placement for one glyph at a time and checks each set pixel itself, since a
 * glyph may reach beyond its cell. A cell that does not fit ends in a failure, whose message
 * closes with advice drawn from the font's strikes.
 */
#include "toolkit/fonts/layout/letter_placement.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "conversion/font_layouts.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

// The width divides, so it must not be 0. With 128 pixels, a width of 8 gives 16 rows, 16 gives 8
// and 32 gives 4.
Size letterOfWidth(std::size_t width) { return {width, layout::pfnLetterLength / width}; }

namespace {

// What would fit where the cell read does not: a strike of the font's that fits, for --size;
// else that none of its sizes does.
std::string whatWouldFit(const Face& face, Size letter) {
  // A face that lists no strikes is judged by its cell alone, so there is at least one size and
  // the messages for a single size cover it too.
  const std::vector<Size> sizes =
      face.strikes.empty() ? std::vector<Size>{face.cell} : face.strikes;
  std::optional<Size> fitting;
  std::string listed;
  for (const Size size : sizes) {
    const std::string words = std::to_string(size.width) + "x" + std::to_string(size.height);
    listed += (listed.empty() ? "" : ", ") + words;
    // The tallest strike that fits wins; of two equally tall, the one listed first stays.
    if (letterHolds(letter, size) && (!fitting || size.height > fitting->height)) fitting = size;
  }
  if (fitting) {
    return "; --size " + std::to_string(fitting->width) + "x" + std::to_string(fitting->height) +
           " takes its strike that fits";
  }
  // A strike that a letter of another width holds: the width chosen for it, as it is without
  // --width, is the first that holds it.
  std::optional<std::pair<Size, Size>> elsewhere;
  for (const Size size : sizes) {
    for (const std::size_t width : chosenWidthOrder) {
      if (!letterHolds(letterOfWidth(width), size)) continue;
      if (!elsewhere || size.height > elsewhere->first.height) {
        elsewhere = std::pair{size, letterOfWidth(width)};
      }
      break;
    }
  }
  if (elsewhere && sizes.size() == 1) {
    return "; without --width, letters of " + sizeText(elsewhere->second) + " hold it";
  }
  if (elsewhere) {
    const Size strike = elsewhere->first;
    return "; without --width, --size " + std::to_string(strike.width) + "x" +
           std::to_string(strike.height) + " takes its strike that fits, in letters of " +
           sizeText(elsewhere->second);
  }
  if (sizes.size() == 1) return ", and the font has no other size: a smaller font is needed";
  return ", nor any of its strikes (" + listed + "): a smaller font is needed";
}

}  // namespace

Placement placementOf(const Face& face, std::size_t width, std::string_view name) {
  Placement placement;
  placement.letter = letterOfWidth(width);
  const Size cell = face.cell;
  placement.ninthColumnDropped = cell.width > placement.letter.width;
  // Must come before the spare rows are counted: the heights are unsigned, and a cell taller than
  // the letter would wrap round to a huge number.
  if (!letterHolds(placement.letter, cell)) {
    toolkit::fail(toolkit::printableText(name) + ": a cell of " + sizeText(cell) +
                  ", which a letter of " + sizeText(placement.letter) + " does not hold" +
                  whatWouldFit(face, placement.letter));
  }
  // A cell of 13 rows in a letter of 16 leaves 3 spare, 1 above and 2 below; with an ascent of 10
  // the baseline is then 11.
  const auto spareAbove = static_cast<int>((placement.letter.height - cell.height) / 2);
  placement.baseline = spareAbove + face.ascent;
  return placement;
}

std::optional<std::string> placedLetter(const Glyph& glyph, const Placement& placement) {
  // Asked before any pixel is read, as a glyph marked so can carry a size without pixels.
  if (glyph.tooLarge) return std::nullopt;
  const Size letter = placement.letter;
  std::string pixels(letter.width * letter.height, '0');
  for (std::size_t y = 0; y < glyph.size.height; ++y) {
    for (std::size_t x = 0; x < glyph.size.width; ++x) {
      if (!glyph.isSet(x, y)) continue;
      // Signed, so that a pixel above or left of the letter comes out negative instead of
      // wrapping. With a baseline of 11 and a top of 10, the glyph's first row lands on row 1.
      const long row = placement.baseline - glyph.top + static_cast<long>(y);
      const long column = glyph.left + static_cast<long>(x);
      // Clear pixels never get this far, so blank margins, or a blank ninth column, may hang over
      // the edge without costing the glyph its letter.
      if (row < 0 || column < 0 || row >= static_cast<long>(letter.height) ||
          column >= static_cast<long>(letter.width)) {
        return std::nullopt;
      }
      pixels[static_cast<std::size_t>(row) * letter.width + static_cast<std::size_t>(column)] = '1';
    }
  }
  return pixels;
}

}  // namespace korvane::fonts
