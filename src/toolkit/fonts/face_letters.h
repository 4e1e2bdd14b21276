#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/layout/font_layout.h"
#include "toolkit/fonts/rendering_options.h"

namespace korvane::fonts {

/// The font files a command line's FONT names: "A+B+C" names several, merged in that order,
/// unless the whole of it names a file, so that a name with a "+" in it still works. A "+"
/// without a name on each side raises a ToolFailure.
std::vector<std::string> fontNamesIn(std::string_view argument);

/// Several fonts merge only when each is a bitmap font: a ToolFailure naming a font of a merge
/// unless it is one.
void needBitmapFontToMerge(std::string_view name, FileKind kind);

/// One font file's content with the name it was read by.
struct NamedContent {
  std::string name;
  FontContent content;
};

/// Font files to merge, each read only when the letters come to it and let go after, so that
/// no more than one font's content is held at once.
struct FontSources {
  std::vector<std::string> names;
  /// The content of names[index], asked once for each.
  std::function<FontContent(std::size_t index)> read;
};

/// How bitmap fonts are made into letters.
struct LetterOptions {
  std::optional<std::string> codePage;  ///< --code-page; CP437 for a font with a map when none
  std::optional<Size> size;             ///< --size: the strike of this cell
  /// --first: one font's own order, from this glyph on; the command line takes it without
  /// --code-page
  std::optional<std::size_t> first;
  /// --width: the letter's pixels a row; else the first of 8, 16 and 32 whose letter holds the
  /// fonts' cells.
  std::optional<std::size_t> width;
  RenderingOptions rendering;  ///< outline fonts, and what fills the letters the fonts lack
};

/// The letters of bitmap fonts as korvane-pfn writes them into a PFN, and what to say of them.
struct FaceLetters {
  std::string header;  ///< "KORVANE", then the letter's width and height in a byte each
  LaidOutLetters laid;
  std::string codePage;          ///< the code page laid out by, "" for a font's own order
  std::vector<NamedFace> faces;  ///< the fonts as read
};

/// The letters the fonts make: by a code page (the one named, else CP437 with a note), the
/// first font that has a character giving its glyph, or one font's own order (--first, or a
/// font without a map to Unicode and no --code-page). Failures name the font.
FaceLetters lettersOfFaces(const FontSources& fonts, const LetterOptions& options);
FaceLetters lettersOfFaces(const std::vector<NamedContent>& fonts, const LetterOptions& options);

/// What follows the letters: each note, then the characters that no font has, a line each
/// ("  0xD5 U+0131 ı"), every other line after `prefix`, the notes of the letters as a whole
/// named by `input`. Empty when there is nothing to say.
std::string notesText(const FaceLetters& letters, std::string_view prefix, std::string_view input);

/// Whether the notes say that something asked for is not in the letters.
bool leavesSomethingOut(const FaceLetters& letters);

}  // namespace korvane::fonts
