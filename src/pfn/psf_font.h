#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::pfn {

/// A console font's glyphs: rows of whole bytes, the most significant bit the leftmost pixel.
struct PsfFont {
  std::size_t width = 0;
  std::size_t height = 0;
  std::string glyphs;  // the glyphs one after the other, glyphSize() bytes each

  std::size_t glyphSize() const { return height * ((width + 7) / 8); }
  std::size_t glyphCount() const { return glyphSize() == 0 ? 0 : glyphs.size() / glyphSize(); }
  std::string_view glyph(std::size_t i) const {
    return std::string_view(glyphs).substr(i * glyphSize(), glyphSize());
  }
};

/// Whether the content begins with the mark of a PSF1 or a PSF2 font.
bool isPsf(std::string_view content);

/// The glyphs of a PSF1 or PSF2 font (any Unicode table after them is not read). A header that
/// does not hold together, or glyphs beyond the content's end, raise a ToolFailure naming the
/// file.
PsfFont readPsf(std::string_view content, std::string_view name);

/// A PSF2 font without a Unicode table: its 32-byte header, then the glyphs as they are.
std::string psf2Bytes(const PsfFont& font);

}  // namespace korvane::pfn
