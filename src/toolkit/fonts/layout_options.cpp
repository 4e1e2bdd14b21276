/*
 * Turns the text value of each layout option into its field of LayoutOptions, leaving most of the
 * reading to the toolkit's option readers. The option table in the header points at these
 * functions, so each changes its own field and leaves the others alone. renderingOptionGiven goes
 * the other way, from the fields back to an option's name.
 */
#include "toolkit/fonts/layout_options.h"

#include "toolkit/command_line/font_options.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

void takeCodePage(LayoutOptions& options, std::string_view value) {
  // Only an empty name is refused here; whether the code page is known is not looked into.
  if (value.empty()) toolkit::failUsage("--code-page takes the name of a code page");
  options.codePage = std::string(value);
}

void takeSize(LayoutOptions& options, std::string_view value) {
  const auto [width, height] = toolkit::strikeSizeOption(value, mostGlyphSide);
  options.size = Size{width, height};
}

void takeFirst(LayoutOptions& options, std::string_view value) {
  options.first = toolkit::firstGlyphOption(value);
}

void takePerRow(LayoutOptions& options, std::string_view value) {
  options.perRow = toolkit::gridOption("--per-row", value, 1);
}

void takeGap(LayoutOptions& options, std::string_view value) {
  options.gap = toolkit::gridOption("--gap", value, 0);
}

void takePixels(LayoutOptions& options, std::string_view value) {
  options.rendering.pixels = toolkit::pixelSizeOption(value, mostGlyphSide);
}

void takeFace(LayoutOptions& options, std::string_view value) {
  options.rendering.face = toolkit::faceOption(value);
}

void takeLookAlikes(LayoutOptions& options, std::string_view value) {
  options.rendering.lookAlikes = toolkit::lookAlikesOption(value);
}

// With several given, the first in the order tested is named, not the first typed: --exact with
// --pixels gives "--pixels".
const char* renderingOptionGiven(const RenderingOptions& rendering) {
  if (rendering.pixels) return "--pixels";
  if (rendering.outlines) return "--outlines";
  // Face 0 counts as no option given, even where it was typed.
  if (rendering.face != 0) return "--face";
  if (rendering.exact) return "--exact";
  if (rendering.ownLines) return "--own-lines";
  if (rendering.lookAlikes) return "--look-alikes";
  return nullptr;
}

}  // namespace korvane::fonts
