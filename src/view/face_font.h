#pragma once

#include <optional>
#include <string>

#include "toolkit/fonts/code_page.h"
#include "toolkit/fonts/face_kind.h"
#include "view/font_file.h"
#include "view/view_font.h"

namespace korvane::view {

/// Whether the viewer reads a file of this kind as another kind of font than a PFN or a CPF.
bool isOtherFont(fonts::FaceKind kind);

/// The font that a file of another kind stands for: the PFN that korvane-pfn makes of it, laid
/// out as korvane-pfn lays it out (a font read by Unicode by the code page named, else by the
/// PC's own; a console font without a Unicode table in its own order), with each letter's
/// character and what the reading says. A font that cannot be read, or laid out so, raises a
/// ToolFailure naming the file.
ViewFont otherFont(const FontFile& file, fonts::FaceKind kind,
                   const std::optional<std::string>& codePage);

/// The characters of the code page named, as labels of a PFN's or a CPF's letters.
void labelByCodePage(ViewFont& font, const std::string& codePage);

}  // namespace korvane::view
