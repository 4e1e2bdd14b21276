/*
 * Lays out a sheet of letters and carries that layout through a line of text. Both the drawing
 * side, which starts from counts and a title, and the reading side, which starts from the text,
 * fill in the given numbers and pass them to one layout function. The text therefore holds only
 * six numbers, and the margins and image size are worked out again, which lets a reader compare
 * them with the real image.
 */
#include "toolkit/images/sheet_geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace korvane::images {

namespace {

// The hexadecimal digits of the labels, 3 pixels by 5, each row's 3 bits left to right.
// clang-format off
constexpr std::array<std::array<std::uint8_t, 5>, 16> digitShapes{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6},
    {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 7, 4, 7}, {7, 4, 7, 4, 4},
}};
// clang-format on

// Fills in what follows from the numbers given: the rows, the margins and the image's size.
SheetGeometry laidOut(SheetGeometry g) {
  g.columns = std::min(g.count, SheetGeometry::mostColumns);
  g.rows = g.columns == 0 ? 0 : (g.count + g.columns - 1) / g.columns;
  // The label of the last row is the highest, so it sets the digits for all: 0xF0 keeps the least
  // of 2, while 0x100 shifted right by 8 leaves 1 and takes a third.
  const std::size_t lastLabel = g.first + (g.rows == 0 ? 0 : (g.rows - 1) * g.columns);
  g.labelDigits = 2;
  // Keeps the shift below the width of the number, past which it would be undefined.
  constexpr std::size_t mostDigits = 2 * sizeof(std::size_t);
  while (g.labelDigits < mostDigits && lastLabel >> (4 * g.labelDigits) != 0) ++g.labelDigits;
  const std::size_t k = g.scale;
  // The rows' labels: a digit every 4 pixels, the last without the blank after it.
  g.left = k + (4 * g.labelDigits - 1) * k + g.gap();
  g.top = g.columnLabelsTop() + SheetGeometry::digitHeight * k + g.gap();
  // The position one past the last column, less its gap, is the right edge of the cells; k more is
  // the margin. The height is found likewise.
  const std::size_t sheetWidth = g.columns == 0 ? g.left : g.cellLeft(g.columns) - g.gap() + k;
  const std::size_t titleWidth = k + g.titleColumns * g.textAdvance() + k;
  g.width = std::max(sheetWidth, titleWidth);
  g.height = g.rows == 0 ? g.top : g.cellTop(g.rows) - g.gap() + k;
  return g;
}

// The order is part of the format: the values written and those read are matched to these names by
// index.
constexpr std::array<std::string_view, 6> wordNames = {
    "first", "letters", "scale", "character-lines", "title-lines", "title-columns"};

}  // namespace

bool digitPixel(unsigned digit, std::size_t x, std::size_t y) {
  // The leftmost pixel is the highest bit: the top row of digit 1 is 2, binary 010, so only x = 1
  // is set. A digit or y out of range throws, but x is not checked.
  return (digitShapes.at(digit).at(y) >> (SheetGeometry::digitWidth - 1 - x) & 1) != 0;
}

SheetGeometry sheetGeometry(std::size_t first, std::size_t count, std::size_t scale,
                            std::optional<char32_t> highestCharacter,
                            std::span<const std::string> title) {
  SheetGeometry g;
  g.first = first;
  g.count = count;
  g.scale = scale;
  if (highestCharacter) g.characterLines = *highestCharacter > 0xFFFF ? 3 : 2;
  g.titleLines = title.size();
  for (const std::string& line : title) g.titleColumns = std::max(g.titleColumns, line.size());
  return laidOut(g);
}

std::string geometryWords(const SheetGeometry& g) {
  const std::array<std::size_t, 6> values = {g.first,          g.count,      g.scale,
                                             g.characterLines, g.titleLines, g.titleColumns};
  std::string words;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) words += ' ';
    words += std::string(wordNames[i]) + "=" + std::to_string(values[i]);
  }
  return words;
}

std::optional<SheetGeometry> geometryOfWords(std::string_view words) {
  std::array<std::size_t, 6> values{};
  for (std::size_t i = 0; i < wordNames.size(); ++i) {
    // Without a further space, find gives npos, and the word is all that remains.
    const std::size_t end = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, end);
    const std::string name = std::string(wordNames[i]) + "=";
    if (!word.starts_with(name)) return std::nullopt;
    const char* digits = word.data() + name.size();
    const auto [stop, error] = std::from_chars(digits, word.data() + word.size(), values[i]);
    // The number must fill the word: "scale=", "scale=2x" and a number too large are all refused.
    if (error != std::errc{} || stop != word.data() + word.size()) return std::nullopt;
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  // Words left over, a scale of zero or more than 3 character lines make no geometry.
  if (!words.empty() || values[2] == 0 || values[3] > 3) return std::nullopt;
  SheetGeometry g;
  g.first = values[0];
  g.count = values[1];
  g.scale = values[2];
  g.characterLines = values[3];
  g.titleLines = values[4];
  g.titleColumns = values[5];
  return laidOut(g);
}

}  // namespace korvane::images
