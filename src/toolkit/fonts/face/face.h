#pragma once

#include <algorithm>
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

/// The most pixels a side of a glyph that a letter may hold, and of a strike's cell.
inline constexpr std::size_t mostGlyphSide = 256;

/// Whether a letter holds a cell: no taller and no wider, but for a cell of 9 columns in a letter
/// of 8, which takes it without its 9th column (so long as no glyph placed sets it).
constexpr bool letterHolds(Size letter, Size cell) {
  return cell.height <= letter.height &&
         (cell.width <= letter.width || (letter.width == 8 && cell.width == 9));
}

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

  bool isSet(std::size_t x, std::size_t y) const { return pixels[y * size.width + x] != 0; }
};

/// What a reader leaves out of a font, or says of it, for the note after the output.
struct FaceNote {
  std::string text;
  bool leftOut = false;  ///< something of the font is not in the output
};

/// The format a face was read from: what the tools say a font is.
enum class FaceFormat { psf1, psf2, bdf, pcf, openTypeBitmap, openTypeOutline, hex };

/// Its name: "PSF1", "PSF2", "BDF", "PCF", "OpenType", "hex".
std::string_view formatName(FaceFormat format);

/// What it is, for messages: "PSF2 font", "OpenType bitmap font", "OpenType outline font".
std::string formatDescription(FaceFormat format);

/// A bitmap font as every reader gives it, whatever its kind: one strike's glyphs, the cell
/// they stand in, and the characters they draw where the font says.
struct Face {
  FaceFormat format = FaceFormat::psf2;
  std::vector<Size> strikes;  ///< every strike's cell, as the font lists them
  Size cell;                  ///< the cell of the strike read
  int ascent = 0;             ///< the cell's rows above the baseline
  std::vector<Glyph> glyphs;  ///< in the font's own order, or the order read
  /// Read in its own order: the glyphs the font holds, of which `glyphs` holds those from
  /// `firstGlyph` on that the request asks for.
  std::size_t glyphCount = 0;
  std::size_t firstGlyph = 0;
  /// Whether the font maps Unicode code points to its glyphs; else it has only its order.
  bool byUnicode = false;
  std::map<char32_t, std::size_t> characters;  ///< code point to index in `glyphs`
  /// Characters asked for whose glyph the reader left out, with why ("16 x 16, wider than the
  /// font's cell of 8 x 16"), so that they are named only where no other font gives them.
  std::map<char32_t, std::string> leftOut;
  std::vector<FaceNote> notes;
  bool ofCollection = false;  ///< read from a file of several fonts

  /// The glyphs of its own order: all it holds, where the reader read only some.
  std::size_t ownGlyphs() const { return std::max(glyphCount, firstGlyph + glyphs.size()); }
  /// Its own glyph `index`, which the reader read (from firstGlyph on).
  const Glyph& ownGlyph(std::size_t index) const { return glyphs[index - firstGlyph]; }

  const Glyph* glyphOf(char32_t character) const {
    const auto found = characters.find(character);
    return found == characters.end() ? nullptr : &glyphs[found->second];
  }
};

/// What the caller needs of a font, so that a reader reads no more than that.
struct FaceRequest {
  std::optional<Size> strike;  ///< the strike of this cell; else the one that fits `letter` best
  Size letter{8, 16};
  /// Only the glyphs of these characters (in a font with a map to Unicode). When none are
  /// given, the font's own order: its glyphs from `first` on, at most `mostGlyphsInOrder`.
  std::optional<std::vector<char32_t>> characters;
  std::size_t first = 0;
  /// Glyphs read besides, where the font has them, which stand in for others (look-alikes,
  /// accents, the letters accents go on); an outline font is not sized by them.
  std::vector<char32_t> standIns;
  /// An outline font's pixel size (--pixels); else the largest at which its glyphs fit.
  std::optional<std::size_t> pixels;
  /// A font's outlines rendered even where it has bitmap strikes (--outlines).
  bool outlines = false;
  std::size_t face = 0;  ///< the font of a collection (--face), counted from 0
  /// A file of one font is read though `face` names another: it is merged with collections,
  /// whose font `face` names.
  bool faceOfCollections = false;
};

/// The most glyphs of a font's own order that a request takes: the letters of a font.
inline constexpr std::size_t mostGlyphsInOrder = 256;

/// The end of the glyphs of a font's own order that a request takes, of `count` glyphs.
constexpr std::size_t endOfGlyphsInOrder(const FaceRequest& request, std::size_t count) {
  return request.first >= count
             ? count
             : request.first + std::min(count - request.first, mostGlyphsInOrder);
}

/// The strike of a font's `strikes` that the request asks for: the one it names (none when the
/// font has no such strike), else the largest that fits the letter, else the smallest.
std::optional<std::size_t> chosenStrike(const std::vector<Size>& strikes,
                                        const FaceRequest& request);

/// The strike chosenStrike chooses; where the request names one the font lacks, raises a
/// ToolFailure naming the file and the strikes the font holds.
std::size_t requestedStrike(const std::vector<Size>& strikes, const FaceRequest& request,
                            std::string_view name);

}  // namespace korvane::fonts
