#pragma once

#include "view/text_drawing.h"
#include "view/view_font.h"

namespace korvane::view {

/// Two fonts side by side: `a` and `b` as read from the files named first and second.
struct ComparedFonts {
  const ViewFont& a;
  const ViewFont& b;
  std::string_view aName, bName;  // the files' names and sizes
  std::size_t aSize = 0, bSize = 0;
};

/// Compares two fonts and writes what differs: the header, the letter counts, each differing
/// letter side by side (A | B), what follows the last letter, and a closing line. A PFN and a
/// CPF are the same when the CPF is byte for byte what korvane writes from the PFN into an
/// empty file; two of a kind, when they hold the same letters. 0 when the same, 1 when not.
int compareFonts(const ComparedFonts& fonts, const DrawStyle& style, const TextSink& out);

}  // namespace korvane::view
