#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::fonts {

/// A width and a height in pixels: a strike's cell, a glyph's bitmap, a letter.
struct Size {
  std::size_t width = 0;
  std::size_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

/// "8 x 16".
std::string sizeText(Size size);

/// One glyph's bitmap and where it stands against the font's cell.
struct Glyph {
  Size size;
  int left = 0;        ///< columns from the cell's left edge to the bitmap's first
  int top = 0;         ///< rows from the baseline up to the bitmap's first row
  std::string pixels;  ///< row after row, a byte a pixel: 1 set, 0 clear
  /// Its set pixels span more than any letter: it has no pixels here and fits no letter.
  bool tooLarge = false;

  bool set(std::size_t x, std::size_t y) const { return pixels[y * size.width + x] != 0; }
};

/// The strike's cell that a --size value names, "8x16": a width and a height, each from 1 to
/// 256 pixels; anything else raises a usage ToolFailure.
Size strikeSizeOption(std::string_view value);

/// The glyph that a --first value names, in decimal or as 0x and hexadecimal; anything else
/// raises a usage ToolFailure.
std::size_t firstGlyphOption(std::string_view value);

/// What a reader leaves out of a font, or says of it, for the note after the output.
struct FaceNote {
  std::string text;
  bool leftOut = false;  ///< something of the font is not in the output
};

/// A bitmap font as every reader gives it, whatever its kind: one strike's glyphs, the cell
/// they stand in, and the characters they draw where the font says.
struct Face {
  std::string kind;           ///< for messages: "PSF2 font", "PCF font", ...
  std::vector<Size> strikes;  ///< every strike's cell, as the font lists them
  Size cell;                  ///< the cell of the strike read
  int ascent = 0;             ///< the cell's rows above the baseline
  int descent = 0;            ///< and below it
  std::vector<Glyph> glyphs;  ///< in the font's own order, or the order read
  /// Whether the font maps Unicode code points to its glyphs; else it has only its order.
  bool byUnicode = false;
  std::map<char32_t, std::size_t> characters;  ///< code point to index in `glyphs`
  /// Characters asked for whose glyph the reader left out, with why ("16 x 16, wider than the
  /// font's cell of 8 x 16"), so that they are named only where no other font gives them.
  std::map<char32_t, std::string> leftOut;
  std::vector<FaceNote> notes;

  const Glyph* glyphOf(char32_t character) const {
    const auto found = characters.find(character);
    return found == characters.end() ? nullptr : &glyphs[found->second];
  }
};

/// What the caller needs of a font, so that a reader reads no more than that.
struct FaceRequest {
  std::optional<Size> strike;  ///< the strike of this cell; else the one that fits `letter` best
  Size letter{8, 16};
  /// Only the glyphs of these characters (in a font with a map to Unicode); every glyph when
  /// none is given.
  std::optional<std::vector<char32_t>> characters;
};

/// The strike of a font's `strikes` that the request asks for: the one it names (none when the
/// font has no such strike), else the largest that fits the letter, else the smallest.
std::optional<std::size_t> chosenStrike(const std::vector<Size>& strikes,
                                        const FaceRequest& request);

/// "0x41": a byte, a letter's code, as the messages write it.
std::string byteText(std::size_t byte);

/// "U+00E9".
std::string codePointText(char32_t character);

/// "U+00E9 é": the code point, then the character unless it is a control code or a space.
std::string characterText(char32_t character);

/// The UTF-8 of a code point.
std::string utf8Of(char32_t character);

/// One code point of UTF-8 from `at` on, moving `at` past it; none for bytes that are not one
/// (an overlong form, a surrogate, beyond U+10FFFF, cut short), `at` left where it was.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at);

/// Whether a code point is a control code (C0, DEL or C1), which is shown as no character.
constexpr bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

/// Whether a code point is a space (Unicode's space separators), which would end a line in a
/// blank.
constexpr bool isSpace(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

/// Whether a code point is a space or draws nothing, which text cannot show apart from none:
/// the spaces, the soft hyphen, the joiners and marks of direction, the byte order mark.
constexpr bool isBlank(char32_t c) {
  return isSpace(c) || c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

}  // namespace korvane::fonts
