#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "view/letter_range.h"
#include "view/view_font.h"

namespace korvane::view {

/// Where the drawing goes, a piece at a time.
using TextSink = std::function<void(std::string_view)>;

struct DrawStyle {
  /// '#' and '.' at one row of text per pixel row, instead of the half-block characters at two
  /// pixel rows to a row of text.
  bool ascii = false;
  /// For a terminal: each letter's cell on a grey background, so that its clear pixels show.
  /// The only escape sequences the viewer sends; plain text has none.
  bool shaded = false;
};

/// The kind and letter count, and the header in hexadecimal and as text.
std::string fontTitle(const ViewFont& font);

/// The title, the letters `perRow` to a row under their numbers, then the notes: written a row
/// of letters at a time.
void drawSheet(const ViewFont& font, std::size_t perRow, const DrawStyle& style,
               const TextSink& out);

/// The title, then each letter of the range large: each pixel two columns wide, one row of text
/// per pixel row after its byte in hexadecimal and, for a PFN, the row's characters.
void drawLargeLetters(const ViewFont& font, LetterRange range, const DrawStyle& style,
                      const TextSink& out);

/// What the drawing of the whole font, or of a range, leaves unsaid: the letters korvane would
/// refuse, the bytes drawn as 0, the zero bytes it reads past the file's end, the letters it
/// leaves out, the empty letter at the end of a CPF.
std::string fontNotes(const ViewFont& font, std::optional<LetterRange> range = std::nullopt);

/// The lines of text a letter's cell takes, and one of them, 8 columns wide.
std::size_t linesPerCell(const DrawStyle& style);
std::string cellLine(const ViewLetter& letter, std::size_t line, const DrawStyle& style);

/// The line without the blanks that end it.
std::string_view withoutTrailingBlanks(std::string_view line);

}  // namespace korvane::view
