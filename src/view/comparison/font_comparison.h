#pragma once

#include "view/drawing/text_drawing.h"
#include "view/fonts/view_font.h"

namespace korvane::view {

/// Two fonts side by side: `a` and `b` as read from the files named first and second.
struct ComparedFonts {
  const ViewFont& a;
  const ViewFont& b;
  std::string_view aName, bName;  // the files' names and sizes
  std::size_t aSize = 0, bSize = 0;
};

/// Writes what differs (header, counts, letters side by side, what follows them) and a closing
/// line; 0 when the same, 1 when not. A PFN stands for the CPF korvane writes from it.
int compareFonts(const ComparedFonts& fonts, const DrawStyle& style, const TextSink& out);

}  // namespace korvane::view
