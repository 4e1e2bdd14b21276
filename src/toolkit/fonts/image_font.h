#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/images/image_letters.h"

namespace korvane::fonts {

/// What is asked of a PNG image read as a font: the layout of a grid drawn elsewhere, and the
/// header to give the font (--header), which comes before the one its text holds.
struct ImageRequest {
  images::GridLayout layout;
  std::optional<std::string> header;
};

/// The font a PNG image holds, as the PFN of its letters, and what to say of it.
struct ImageFont {
  std::string pfn;
  std::size_t width = 8;                ///< the letters' pixels a row
  std::optional<std::string> codePage;  ///< that its text names, the letters' characters'
  std::string described;                ///< "korvane-view sheet", "grid of 16 a row"
  std::vector<std::string> notes;
  bool leftOut = false;  ///< letters past the 256th were left out
};

/// The letters drawn in the image (images::lettersOfImage) under the header asked for, else the
/// one its text holds, else the header korvane-pfn gives the fonts it makes, said in a note. An
/// image that cannot be read, or read as letters, raises a ToolFailure naming the file.
ImageFont imageFontOf(std::string_view content, std::string_view name, const ImageRequest& request);

}  // namespace korvane::fonts
