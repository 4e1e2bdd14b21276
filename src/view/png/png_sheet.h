#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/images/sheet_geometry.h"
#include "view/drawing/letter_range.h"
#include "view/fonts/view_font.h"
#include "view/png/png_stream.h"

namespace korvane::view {

/// The image's four colours, by their place in its palette.
enum SheetColour : std::uint8_t { setPixel, clearPixel, gridLine, refusedLetter };
inline constexpr std::array<Rgb, 4> sheetPalette{{
    {0, 0, 0},        // a set pixel, the labels' digits and the title's text
    {255, 255, 255},  // a clear pixel
    {128, 128, 128},  // between the letters, the margins, the places after the last letter
    {255, 176, 176},  // a letter korvane would refuse to pack
}};

using images::digitPixel;
using images::geometryKeyword;
using images::geometryOfWords;
using images::geometryWords;
using images::PixelPoint;
using images::SheetGeometry;
using images::sheetGeometry;
using images::titleKeyword;

/// The title over the letters: the file's name; the kind, the letters drawn and what names
/// their characters; what the labels mean.
std::vector<std::string> sheetTitle(const std::string& fileName, const ViewFont& font,
                                    LetterRange range, const std::optional<std::string>& codePage);

/// The pixels of a band, row after row: band 0 the title and the columns' labels, band r + 1
/// the letters of row r (`letters`), the labels of their `characters` under them, and the gap
/// under those.
std::vector<std::uint8_t> sheetBand(const SheetGeometry& geometry, std::size_t band,
                                    const std::vector<ViewLetter>& letters,
                                    const std::vector<std::optional<char32_t>>& characters = {},
                                    const std::vector<std::string>& title = {});

/// Writes the range's letters as the PNG `name` under the title, a band at a time, keeping the
/// old file unless all is written; no letters, too large an image or a failed write raise a
/// ToolFailure.
void writePng(const std::string& name, const ViewFont& font, LetterRange range, int scale,
              const std::vector<std::string>& title = {});

}  // namespace korvane::view
