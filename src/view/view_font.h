#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/font_layouts.h"
#include "conversion/letter_packer.h"
#include "conversion/source_font.h"

namespace korvane::view {

// The two layouts the viewer reads: a 9-byte header, then letters of 128 pixel characters
// (PFN) or of 16 packed bytes (CPF).
enum class FontKind { pfn, cpf };

using layout::cpfLetterLength;
using layout::headerLength;
using layout::letterColumns;
using layout::letterRows;
using layout::pfnLetterLength;

// One letter as drawn: 16 rows top to bottom, the most significant bit the leftmost pixel.
using LetterBitmap = std::array<std::uint8_t, letterRows>;

inline bool pixelSet(const LetterBitmap& rows, std::size_t row, std::size_t column) {
  return layout::cpfPixelSet(rows[row], column);
}

struct ViewLetter {
  LetterBitmap rows{};
  // Why korvane would refuse to pack this PFN letter; empty for a letter that is drawn.
  std::string refusal;
};

struct ViewFont {
  FontKind kind = FontKind::cpf;
  std::string header;  // the file's first 9 bytes
  std::vector<ViewLetter> letters;
  std::size_t leftOver = 0;  // bytes after the last whole letter
};

std::size_t letterLength(FontKind kind);
std::string_view kindName(FontKind kind);

// A file whose every byte after the header is a digit or "%" holds pixel characters: PFN.
// Anything else is packed: CPF.
FontKind detectFontKind(std::string_view content);

// The font in a file's content of at least the header's length: every whole letter, a PFN
// letter packed as korvane packs it.
ViewFont loadViewFont(std::string_view content, FontKind kind);

}  // namespace korvane::view
