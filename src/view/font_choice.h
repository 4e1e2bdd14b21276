#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

#include "toolkit/fonts/file_kind.h"
#include "view/drawing/character_label.h"
#include "view/fonts/font_file.h"
#include "view/fonts/opened_font.h"
#include "view/fonts/view_font.h"
#include "view/view_options.h"

namespace korvane::view {

/// The font in the file as the options ask to draw it: a font of another kind as the PFN
/// korvane-pfn makes of it. A CPF must hold its header; an empty PFN only compares. The letters
/// of a PFN or CPF stand for the code page's characters where one is named.
ViewFont fontOfFile(const OpenedFont& opened, const ViewOptions& options, bool comparing);

/// --size and --first lay out a bitmap font's glyphs, and the rendering options render or fill
/// its letters: one of the files must be a bitmap font,
/// else a ToolFailure says so.
void needBitmapFontToLayOut(const ViewOptions& options,
                            std::initializer_list<fonts::FileKind> kinds);

/// Why the file has none of the letters `missing`: "no letter 08 (8): the file holds 8 letters",
/// or "no letters 08 to 09 (8 to 9): ..." for more than one.
std::string lettersMissing(const ViewFont& font, LetterRange missing);

/// The letters asked for (--letter) that the file holds, all of them without --letter. A range
/// of which the file holds none, or a character that no letter stands for, raises a ToolFailure
/// naming the file.
LetterRange chosenLetters(const FontFile& file, const ViewFont& font, const ViewOptions& options);

}  // namespace korvane::view
