#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string_view>

namespace korvane::fonts {

/// A console font's Unicode table: the code points each glyph draws alone. Sequences (a glyph
/// for several code points together) are read past and counted.
struct PsfTable {
  std::map<char32_t, std::size_t> characters;  ///< code point to glyph; the first glyph holds
  std::size_t sequences = 0;
  std::size_t length = 0;  ///< the table's bytes, from the glyphs' end
};

/// Which of a table's code points a reader keeps, by the code point and its glyph; every one
/// where none is given.
using PsfTableFilter = std::function<bool(char32_t character, std::size_t glyph)>;

/// The table after a PSF1 font's glyphs: for each glyph, 16-bit code points (least significant
/// byte first), 0xFFFE before its sequences, 0xFFFF at its end.
PsfTable readPsf1Table(std::string_view bytes, std::size_t glyphs, std::string_view name,
                       const PsfTableFilter& keep = nullptr);

/// The table after a PSF2 font's glyphs: for each glyph, code points in UTF-8, 0xFE before its
/// sequences, 0xFF at its end.
PsfTable readPsf2Table(std::string_view bytes, std::size_t glyphs, std::string_view name,
                       const PsfTableFilter& keep = nullptr);

}  // namespace korvane::fonts
