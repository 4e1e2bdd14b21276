#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/font_layouts.h"
#include "toolkit/korvane_fonts/font_kind.h"
#include "view/fonts/font_file.h"

namespace korvane::view {

using layout::cpfLetterLength;
using layout::headerLength;
using layout::letterColumns;
using layout::letterRows;
using layout::pfnLetterLength;
using toolkit::FontKind;

/// One letter as drawn: 16 rows top to bottom, the most significant bit the leftmost pixel.
using LetterBitmap = std::array<std::uint8_t, letterRows>;

inline bool pixelSet(const LetterBitmap& rows, std::size_t row, std::size_t column) {
  return layout::cpfPixelSet(rows[row], column);
}

/// A pixel's place in a letter: its row from the top and its column from the left.
struct PixelPlace {
  std::size_t row = 0;
  std::size_t column = 0;
  friend bool operator==(const PixelPlace&, const PixelPlace&) = default;
};

struct ViewLetter {
  LetterBitmap rows{};
  /// Why korvane would refuse to pack this PFN letter (empty when it packs it), and the
  /// character that stops it.
  std::string refusal;
  PixelPlace stop;
  bool empty() const { return refusal.empty() && rows == LetterBitmap{}; }
};

/// A byte of a PFN letter that is neither a pixel character nor a weighing digit: it weighs 0.
struct StrayByte {
  std::size_t letter = 0;
  PixelPlace place;
  unsigned char byte = 0;
};

/// A font as the viewer draws it: a PFN read and packed by korvane's own code, in memory (256
/// letters at most); a CPF's letters read from the file as they are drawn.
class ViewFont {
 public:
  FontKind kind = FontKind::cpf;
  /// The 9 header bytes as korvane reads them; empty for an empty PFN.
  std::string header;
  std::size_t letterCount = 0;
  /// CPF: the bytes left over after the last whole letter.
  std::size_t leftOverBytes = 0;
  /// PFN: the bytes the file lacks of the header and of the last letter, which korvane reads as
  /// zero bytes; the letters past the 256th, which it does not read; the stray bytes.
  std::size_t missingHeaderBytes = 0;
  std::size_t missingLetterBytes = 0;
  std::size_t unreadLetters = 0;
  std::vector<StrayByte> strays;
  /// What the file is when it is another kind of font, which stands for the PFN korvane-pfn
  /// makes of it: "PCF font laid out as CP437"; empty for a PFN or CPF file.
  std::string source;
  /// The font's own header fields, for the title of such a font.
  std::string sourceHeader;
  /// Each letter's character, where a code page tells it; none for a byte that stands for none.
  /// A code page named for a PFN or CPF names the characters of letters past the file's too.
  std::vector<std::optional<char32_t>> characters;
  /// What korvane-pfn says of such a font after making it, for the notes.
  std::string sourceNotes;
  /// The code page that names the letters' characters, "" when none does.
  std::string codePage;

  /// The kind as the title shows it: the source, else "PFN" or "CPF".
  std::string described() const;
  /// A letter's character, where one is known.
  std::optional<char32_t> characterOf(std::size_t index) const {
    return index < characters.size() ? characters[index] : std::nullopt;
  }

  ViewLetter letter(std::size_t index) const;
  /// The letters from `first`, `count` of them or as many as there are.
  std::vector<ViewLetter> letters(std::size_t first, std::size_t count) const;
  /// CPF: the bytes left over after the last whole letter, as the file holds them.
  std::string leftOverText() const;
  /// PFN: the 128 characters korvane reads for a letter, its zero padding included.
  const std::string& letterText(std::size_t index) const { return texts_.at(index); }

  /// The font of a file's content, as that kind. A CPF must hold at least its header.
  static ViewFont load(const FontFile& file, FontKind kind);
  /// The CPF korvane writes from this PFN into an empty file: the header, the letters before
  /// the first it refuses, or all of them and the empty one.
  ViewFont cpfKorvaneWrites() const;
  /// The index of the first letter korvane refuses to pack, or letterCount.
  std::size_t firstRefused() const;

 private:
  const FontFile* file_ = nullptr;  // a CPF's letters are read from it
  std::vector<ViewLetter> held_;    // the letters of a PFN, or of a CPF made in memory
  std::vector<std::string> texts_;
};

std::size_t letterLength(FontKind kind);

/// A letter's number as the sheet shows it: hexadecimal, upper case, at least two digits.
std::string letterLabel(std::size_t index);
/// "letter 41 (65)".
std::string letterTitle(std::size_t index);

}  // namespace korvane::view
