#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/korvane_fonts/message_words.h"
#include "view/drawing/letter_range.h"
#include "view/fonts/view_font.h"

namespace korvane::view {

/// Where the drawing goes, a piece at a time.
using TextSink = std::function<void(std::string_view)>;

// Every escape sequence the viewer sends.
inline constexpr std::string_view cellBackground = "\x1b[100m";  // bright black behind a cell
inline constexpr std::string_view plainBackground = "\x1b[49m";  // the terminal's own again

struct DrawStyle {
  /// '#' and '.', a row of text per pixel row, instead of half blocks, two pixel rows to one.
  bool ascii = false;
  /// For a terminal: each cell on a grey background, the only escape sequences ever sent.
  bool shaded = false;
};

/// "letter 82 (130) é U+00E9": the letter's title, with its character where the font knows it.
std::string letterHeading(const ViewFont& font, std::size_t index, const DrawStyle& style);

/// The kind and letter count, and the header in hexadecimal and as text.
std::string fontTitle(const ViewFont& font);

/// The title, the letters `perRow` to a row under their numbers, then the notes: written a row
/// of letters at a time.
void drawSheet(const ViewFont& font, std::size_t perRow, const DrawStyle& style,
               const TextSink& out);

/// The title, then each letter of the range large: a pixel two columns wide, a row of text per
/// pixel row after its byte in hexadecimal and, for a PFN, the row's characters.
void drawLargeLetters(const ViewFont& font, LetterRange range, const DrawStyle& style,
                      const TextSink& out);
/// The same of the letters listed, in that order, the notes of those from the lowest to the
/// highest.
void drawLargeLetters(const ViewFont& font, const std::vector<std::size_t>& indexes,
                      const DrawStyle& style, const TextSink& out);

/// The notes under a drawing of the font or a range: refused letters, bytes drawn as 0, zero
/// padding, letters left out, the empty letter ending a CPF.
std::string fontNotes(const ViewFont& font, std::optional<LetterRange> range = std::nullopt);

/// The lines of text a letter's cell takes, and one of them, 8 columns wide.
std::size_t linesPerCell(const DrawStyle& style);
std::string cellLine(const ViewLetter& letter, std::size_t line, const DrawStyle& style);

using toolkit::counted;

/// The line without the blanks that end it.
std::string_view withoutTrailingBlanks(std::string_view line);

}  // namespace korvane::view
