#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/fonts/readers/psf_table.h"

namespace korvane::fonts {

/// The bytes of a row of a console font's glyph `width` pixels wide: whole bytes.
constexpr std::size_t psfRowBytes(std::size_t width) { return (width + 7) / 8; }

/// The bytes of a console font's glyph of `width` x `height` pixels.
constexpr std::size_t psfGlyphBytes(std::size_t width, std::size_t height) {
  return height * psfRowBytes(width);
}

/// A console font's glyphs: rows of whole bytes, the most significant bit the leftmost pixel.
struct PsfFont {
  std::size_t width = 0;
  std::size_t height = 0;
  std::string glyphs;             // the glyphs one after the other, glyphSize() bytes each
  int version = 2;                // 1 or 2
  std::optional<PsfTable> table;  // the Unicode table, where the font has one
  std::size_t glyphsStart = 0;    // where the glyphs begin in the file read
  std::size_t glyphsEnd = 0;      // where the glyphs end in the file read, the table after them

  std::size_t glyphSize() const { return psfGlyphBytes(width, height); }
  std::size_t glyphCount() const { return glyphSize() == 0 ? 0 : glyphs.size() / glyphSize(); }
  std::string_view glyph(std::size_t i) const {
    return std::string_view(glyphs).substr(i * glyphSize(), glyphSize());
  }
};

/// The marks a PSF1 and a PSF2 font begin with.
inline constexpr std::string_view psf1Mark = "\x36\x04";
inline constexpr std::string_view psf2Mark = "\x72\xb5\x4a\x86";

/// The glyphs of a PSF1 or PSF2 font, and its Unicode table where its header says it has one
/// (PSF1 mode 0x02 or 0x04, PSF2 flag 0x01). A header that does not hold together, glyphs
/// beyond the content's end or a table cut short raise a ToolFailure naming the file.
PsfFont readPsf(std::string_view content, std::string_view name);

/// The same, but without a copy of the glyphs: they lie in the content from glyphsStart to
/// glyphsEnd, and `glyphs` is empty; the table keeps the code points `keep` keeps.
PsfFont readPsfInPlace(std::string_view content, std::string_view name,
                       const PsfTableFilter& keep = nullptr);

/// A PSF2 font: its 32-byte header, then the glyphs as they are, then its Unicode table (each
/// glyph's code points in UTF-8) where it has one.
std::string psf2Bytes(const PsfFont& font);

}  // namespace korvane::fonts
