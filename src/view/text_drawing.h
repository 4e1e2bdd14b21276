#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "view/view_font.h"

namespace korvane::view {

struct DrawStyle {
  // '#' and '.' at one row of text per pixel row, instead of the half-block characters at two
  // pixel rows to a row of text.
  bool ascii = false;
  // For a terminal: each letter's cell on a grey background, so that its clear pixels show.
  // The only escape sequences the viewer sends; plain text has none.
  bool shaded = false;
};

// The title (kind and letter count, the header in hexadecimal and as text), then the letters
// side by side, `perRow` to a row, each under its number, then the letters korvane would refuse
// to pack, with the reason.
std::string drawSheet(const ViewFont& font, std::size_t perRow, const DrawStyle& style);

// The title, then one letter with each pixel two columns wide and one row of text per pixel
// row, each row after its byte in hexadecimal.
std::string drawLargeLetter(const ViewFont& font, std::size_t index, const DrawStyle& style);

// The letters korvane would refuse to pack, one line each with the reason, as under the sheet:
// of the whole font, or of the one letter asked for.
std::string drawRefusals(const ViewFont& font, std::optional<std::size_t> letter = std::nullopt);

}  // namespace korvane::view
