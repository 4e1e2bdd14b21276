#include "toolkit/fonts/layout/letter_placement.h"

#include "conversion/font_layouts.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

Size letterOfWidth(std::size_t width) { return {width, layout::pfnLetterLength / width}; }

Placement placementOf(const Face& face, std::size_t width, std::string_view name) {
  Placement placement;
  placement.letter = letterOfWidth(width);
  const Size cell = face.cell;
  placement.ninthColumnDropped = width == 8 && cell.width == 9;
  if (cell.height > placement.letter.height ||
      (cell.width > placement.letter.width && !placement.ninthColumnDropped)) {
    toolkit::fail(toolkit::printableText(name) + ": a cell of " + sizeText(cell) +
                  ", which a letter of " + sizeText(placement.letter) + " does not hold");
  }
  const auto spareAbove = static_cast<int>((placement.letter.height - cell.height) / 2);
  placement.baseline = spareAbove + face.ascent;
  return placement;
}

std::optional<std::string> placedLetter(const Glyph& glyph, const Placement& placement) {
  if (glyph.tooLarge) return std::nullopt;
  const Size letter = placement.letter;
  std::string pixels(letter.width * letter.height, '0');
  for (std::size_t y = 0; y < glyph.size.height; ++y) {
    for (std::size_t x = 0; x < glyph.size.width; ++x) {
      if (!glyph.isSet(x, y)) continue;
      const long row = placement.baseline - glyph.top + static_cast<long>(y);
      const long column = glyph.left + static_cast<long>(x);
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
