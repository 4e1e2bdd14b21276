#pragma once

#include <string>

#include "view/drawing/text_letters.h"
#include "view/fonts/view_font.h"

namespace korvane::view {

/// Writes the text in the font's letters as the PNG `name`: its lines one under the other, the
/// letters side by side with no gap, each pixel `scale` x `scale`, set pixels black on white,
/// a margin of one pixel around. Keeps the old file unless all is written; too large an image
/// or a failed write raise a ToolFailure.
void writeTextPng(const std::string& name, const ViewFont& font, const TextLetters& text,
                  int scale);

}  // namespace korvane::view
