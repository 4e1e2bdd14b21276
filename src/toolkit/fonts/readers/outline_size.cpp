#include "toolkit/fonts/readers/outline_size.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/layout/drawn_lines.h"
#include "toolkit/korvane_fonts/message_words.h"

namespace korvane::fonts {

namespace {

// The rows and columns a glyph's set pixels take against its pen position on the baseline: the
// highest row above it (1 the row just above), the lowest below (0 the row just below), the
// first and last columns.
struct Ink {
  int above = 0;
  int below = 0;
  int first = 0;
  int last = 0;
};

std::optional<Ink> inkOf(FT_Face ft, FT_UInt index, std::size_t letterWidth) {
  if (FT_Load_Glyph(ft, index, outlineLoadFlags) != 0) return std::nullopt;
  const FT_GlyphSlot slot = ft->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
    return std::nullopt;
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.buffer == nullptr || bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
  const unsigned pitch = static_cast<unsigned>(std::abs(bitmap.pitch));
  std::optional<Ink> ink;
  const int offset = penOffset((slot->advance.x + 32) >> 6, letterWidth) + slot->bitmap_left;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const unsigned char* bytes = bitmap.buffer + std::size_t{y} * pitch;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      if ((bytes[x / 8] >> (7 - x % 8) & 1) == 0) continue;
      const int column = offset + static_cast<int>(x);
      const int row = slot->bitmap_top - static_cast<int>(y);  // 1 the row just above
      if (!ink) ink = Ink{row, row, column, column};
      ink->above = std::max(ink->above, row);
      ink->below = std::min(ink->below, row);
      ink->first = std::min(ink->first, column);
      ink->last = std::max(ink->last, column);
    }
  }
  return ink;
}

// The set pixels of the glyphs at one size, together, and whether each stands in the letter's
// width and all in its rows. The glyph found out of it is moved first, so that the next size
// tries it first.
struct Together {
  std::optional<Ink> ink;
  bool fits = true;
};

Together inkTogether(FT_Face ft, std::vector<FT_UInt>& glyphs, Size letter, std::size_t pixels,
                     bool stopOutside) {
  Together together;
  if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixels)) != 0) {
    together.fits = false;
    return together;
  }
  const int height = static_cast<int>(letter.height);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const std::optional<Ink> ink = inkOf(ft, glyphs[i], letter.width);
    if (!ink) continue;
    if (!together.ink) together.ink = ink;
    Ink& all = *together.ink;
    all = {std::max(all.above, ink->above), std::min(all.below, ink->below),
           std::min(all.first, ink->first), std::max(all.last, ink->last)};
    const bool outside = ink->first < 0 || ink->last >= static_cast<int>(letter.width) ||
                         all.above - all.below + 1 > height;
    if (outside) {
      together.fits = false;
      if (stopOutside) {
        std::rotate(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(i),
                    glyphs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return together;
      }
    }
  }
  return together;
}

// The letter's rows above the baseline that centre the set pixels in its rows, an odd spare
// row below, or split what reaches out of it.
int baselineOf(const std::optional<Ink>& ink, Size letter) {
  const int height = static_cast<int>(letter.height);
  if (!ink) return height * 3 / 4;
  const int used = ink->above - ink->below + 1;
  return std::clamp(ink->above + (height - used) / 2, 0, height);
}

}  // namespace

// Whether the face is read by its outlines: a font of outlines without bitmap strikes, or one
// with both whose outlines the request asks for. A font of neither raises a ToolFailure.
bool readsOutlines(FT_Face ft, const FaceRequest& request, std::string_view name) {
  const bool strikes = FT_HAS_FIXED_SIZES(ft) && ft->num_fixed_sizes > 0;
  const bool outlines = FT_IS_SCALABLE(ft) && ft->num_glyphs > 0;
  if (!strikes && !outlines) {
    toolkit::failOn(name,
                    "an OpenType font without strikes or glyphs that FreeType can read: cut short "
                    "or broken");
  }
  if (request.outlines && !outlines) {
    toolkit::failOn(name, "a font of bitmap strikes only, without outlines to render");
  }
  return outlines && (request.outlines || !strikes);
}

// An outline face sized to the request's letter: the glyphs of the characters asked for
// (those drawn by rule aside) and the printable ASCII fit it at one size, on one baseline,
// and the face's cell is the letter itself.
void sizeOutlines(FT_Face ft, const FaceRequest& request, std::string_view name, Face& face) {
  if (request.strike) {
    toolkit::failOn(name,
                    "an outline font has no strikes for --size to name; --pixels gives its size");
  }
  if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) != 0) {
    toolkit::failOn(name, "an outline font without a character map to Unicode");
  }
  std::vector<FT_UInt> sized;
  std::vector<FT_UInt> ascii;
  auto add = [&](std::vector<FT_UInt>& glyphs, char32_t character) {
    const FT_UInt glyph = FT_Get_Char_Index(ft, character);
    if (glyph != 0 && std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) {
      glyphs.push_back(glyph);
    }
  };
  for (char32_t character = 0x21; character < 0x7F; ++character) add(ascii, character);
  sized = ascii;
  if (request.characters) {
    for (const char32_t character : *request.characters) {
      if (!isDrawnByRule(character) && !isControl(character)) add(sized, character);
    }
  }
  const OutlineFit fit = fitOutlines(ft, sized, ascii, request.letter, request.pixels, name);
  face.format = FaceFormat::openTypeOutline;
  face.cell = request.letter;
  face.ascent = fit.baseline;
  face.notes.push_back(
      {"rendered at " + toolkit::counted(fit.pixels, "pixel", "pixels") + ", baseline " +
           toolkit::counted(static_cast<std::size_t>(fit.baseline), "row", "rows") + " down",
       false});
}

int penOffset(long advance, std::size_t letterWidth) {
  const auto width = static_cast<long>(letterWidth);
  return advance < width ? static_cast<int>((width - advance) / 2) : 0;
}

OutlineFit fitOutlines(FT_Face ft, const std::vector<FT_UInt>& sized,
                       const std::vector<FT_UInt>& ascii, Size letter,
                       std::optional<std::size_t> pixels, std::string_view name) {
  std::vector<FT_UInt> glyphs = sized;
  if (pixels) {
    const Together together = inkTogether(ft, glyphs, letter, *pixels, false);
    return {*pixels, baselineOf(together.ink, letter)};
  }
  // A glyph's set pixels grow with the size about as the size does: none fits beyond twice the
  // letter's height.
  for (const std::vector<FT_UInt>* set : {&sized, &ascii}) {
    glyphs = *set;
    for (std::size_t size = 2 * letter.height; size > 0; --size) {
      const Together together = inkTogether(ft, glyphs, letter, size, true);
      if (together.fits) {
        FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(size));
        return {size, baselineOf(together.ink, letter)};
      }
    }
  }
  toolkit::failOn(name,
                  "no pixel size puts its printable ASCII in a letter of " + sizeText(letter));
}

}  // namespace korvane::fonts
