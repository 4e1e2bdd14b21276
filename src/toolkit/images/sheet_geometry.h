#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane::images {

/// A pixel's place in the image: x from the left, y from the top.
struct PixelPoint {
  std::size_t x = 0;
  std::size_t y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// Where everything of a sheet's image stands, worked out here alone: the writer paints by it,
// and a reader of the image finds each letter's cell and each label by the same members. It
// needs nothing but the standard library and the letter's size.
//
// From the top: a margin of `scale`, the title's lines of text, the columns' labels (a digit
// over each cell), then the rows of letters, each cell's pixels `scale` x `scale`, the labels
// of the letters' characters under each row, the rows' labels (their first letter's number) at
// the left, `gap()` between any two cells, and a margin of `scale` round it all.
struct SheetGeometry {
  /// The letter cell's pixels, as the letters hold them.
  static constexpr std::size_t letterWidth = 8, letterHeight = 16;
  /// A label's hexadecimal digit, and a title's character, in pixels before scaling.
  static constexpr std::size_t digitWidth = 3, digitHeight = 5;
  static constexpr std::size_t textWidth = 5, textHeight = 7;
  static constexpr std::size_t mostColumns = 16;

  std::size_t scale = 1;
  std::size_t first = 0;  // the number of the first letter
  std::size_t count = 0;  // the letters
  std::size_t columns = 0, rows = 0;
  std::size_t labelDigits = 2;  // of a row's label
  /// The lines of two hexadecimal digits under each letter that label its character's code
  /// point, the highest byte over the lowest: 0 when the letters have no characters, else 2
  /// or 3.
  std::size_t characterLines = 0;
  std::size_t titleLines = 0, titleColumns = 0;  // the title's lines and its longest line
  std::size_t left = 0, top = 0;                 // the first cell's corner
  std::size_t width = 0, height = 0;             // the image's

  /// The title's characters are drawn at half the scale, rounded up.
  std::size_t textScale() const { return (scale + 1) / 2; }
  std::size_t textAdvance() const { return (textWidth + 1) * textScale(); }
  std::size_t textLineHeight() const { return (textHeight + 2) * textScale(); }
  std::size_t gap() const { return 2 * scale; }
  std::size_t cellWidth() const { return letterWidth * scale; }
  std::size_t cellHeight() const { return letterHeight * scale; }
  /// The strip of the characters' labels under a row of letters.
  std::size_t stripHeight() const {
    return characterLines == 0 ? 0 : scale * (1 + (digitHeight + 1) * characterLines);
  }
  std::size_t columnPitch() const { return cellWidth() + gap(); }
  std::size_t rowPitch() const { return cellHeight() + stripHeight() + gap(); }

  std::size_t cellLeft(std::size_t column) const { return left + column * columnPitch(); }
  std::size_t cellTop(std::size_t row) const { return top + row * rowPitch(); }
  /// The top left corner of the cell of the letter `index` places after the first.
  PixelPoint cell(std::size_t index) const {
    return {cellLeft(index % columns), cellTop(index / columns)};
  }
  /// Where the title's line starts, and the columns' labels.
  PixelPoint titleLine(std::size_t line) const { return {scale, scale + line * textLineHeight()}; }
  std::size_t columnLabelsTop() const { return scale + titleLines * textLineHeight(); }
  /// The top left corners of the labels: a column's one digit, centred over it; a row's
  /// `labelDigits`; line `line` of the character's label of the letter `index` places on, two
  /// digits centred under its cell. Digits stand (digitWidth + 1) x scale apart.
  PixelPoint columnLabel(std::size_t column) const {
    return {cellLeft(column) + (cellWidth() - digitWidth * scale) / 2, columnLabelsTop()};
  }
  PixelPoint rowLabel(std::size_t row) const { return {scale, cellTop(row)}; }
  PixelPoint characterLabel(std::size_t index, std::size_t line) const {
    const PixelPoint at = cell(index);
    return {at.x + (cellWidth() - (2 * digitWidth + 1) * scale) / 2,
            at.y + cellHeight() + scale + line * (digitHeight + 1) * scale};
  }
};

/// The geometry of `count` letters from the letter `first`, 16 a row, at `scale`, under a
/// `title` of so many lines. `highestCharacter`: the highest code point among the letters'
/// characters, none when they have none.
SheetGeometry sheetGeometry(std::size_t first, std::size_t count, std::size_t scale,
                            std::optional<char32_t> highestCharacter = std::nullopt,
                            std::span<const std::string> title = {});

/// Whether the pixel at x, y (0 to 2, 0 to 4) of a label's hexadecimal digit is drawn.
bool digitPixel(unsigned digit, std::size_t x, std::size_t y);

/// The keywords of a sheet's image's text: its title, a line of text a line; its geometry in
/// words (geometryWords), for a reader to find the cells by; the font's header in hexadecimal,
/// and the code page its letters stand for, for the font to come back whole.
inline constexpr const char* titleKeyword = "Title";
inline constexpr const char* geometryKeyword = "korvane-view sheet";
inline constexpr const char* headerKeyword = "korvane-view header";
inline constexpr const char* codePageKeyword = "korvane-view code page";

/// The geometry in words, as the image carries it ("first=0 letters=257 scale=3 ..."), and
/// back; none for words that are not such a geometry.
std::string geometryWords(const SheetGeometry& geometry);
std::optional<SheetGeometry> geometryOfWords(std::string_view words);

}  // namespace korvane::images
