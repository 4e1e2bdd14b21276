#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// How an outline font is loaded and rendered: one-bit, by the font's own hinting, never from
/// a bitmap strike.
inline constexpr FT_Int32 outlineLoadFlags =
    FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

/// The columns from the letter's left edge to a glyph's pen position: its advance centred in
/// the letter where it is narrower, else none.
int penOffset(long advance, std::size_t letterWidth);

/// The pixel size an outline font is rendered at into letters, and where the baseline stands.
struct OutlineFit {
  std::size_t pixels = 0;
  int baseline = 0;  ///< the letter's rows above the baseline
};

/// Whether the face is read by its outlines: a font of outlines without bitmap strikes, or one
/// with both whose outlines the request asks for (--outlines). A font of neither, or one without
/// outlines whose outlines are asked for, raises a ToolFailure naming the file.
bool readsOutlines(FT_Face ft, const FaceRequest& request, std::string_view name);

/// An outline face sized to the request's letter by fitOutlines: the glyphs of the characters
/// asked for (the line graphics drawn by rule and the control codes aside) and the printable
/// ASCII; the face's cell is the letter, its ascent the baseline, and a note names both.
void sizeOutlines(FT_Face ft, const FaceRequest& request, std::string_view name, Face& face);

/// The fit of an outline font's glyphs into `letter`. With `pixels` given, that size, its
/// baseline where the glyphs' set pixels stand centred in the letter's rows. Else the largest
/// size at which every glyph of `sized`, rendered, has its set pixels in the letter at its pen
/// position on one baseline, else the largest at which `ascii` (the printable ASCII) does; the
/// baseline again centres their set pixels, an odd spare row below. A font none of whose sizes
/// fits raises a ToolFailure naming the file. The face's size is left set to the fit's.
OutlineFit fitOutlines(FT_Face ft, const std::vector<FT_UInt>& sized,
                       const std::vector<FT_UInt>& ascii, Size letter,
                       std::optional<std::size_t> pixels, std::string_view name);

}  // namespace korvane::fonts
