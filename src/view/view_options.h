#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/rendering_options.h"
#include "toolkit/korvane_fonts/font_kind.h"
#include "view/drawing/letter_range.h"
#include "view/drawing/terminal_width.h"

namespace korvane::view {

inline constexpr int largestScale = 16;
/// Each pixel of the image 3 x 3 when no scale is asked for: big enough to read at 100%.
inline constexpr int defaultScale = 3;

/// What the command line asks for.
struct ViewOptions {
  bool help = false;
  bool version = false;
  std::vector<std::string> files;  ///< one to draw, two to compare
  std::optional<toolkit::FontKind>
      kind;  ///< forced by --pfn or --cpf; else from the name, the content
  bool ascii = false;
  std::optional<LetterRange> letters;       ///< --letter N or N-M: those letters alone
  std::optional<char32_t> letterCharacter;  ///< --letter é or U+00E9: the letter of that character
  std::optional<char32_t> lastCharacter;    ///< --letter A-Z: the letters of A to this one
  std::optional<std::string> text;          ///< --text TEXT: the text drawn in the font's letters
  std::size_t perRow = 16;  ///< --per-row N: the cells a row of an image's grid drawn elsewhere
  std::size_t gap = 0;      ///< --gap G: the pixels between two of its cells
  std::optional<std::string> codePage;  ///< --code-page NAME: the letters' characters
  std::optional<fonts::Size> size;      ///< --size WxH: a bitmap font's strike of that cell
  std::optional<std::size_t> first;     ///< --first N: a bitmap font's own order from N on
  fonts::RenderingOptions rendering;    ///< outline fonts and filling, as korvane-pfn takes them
  std::string png;                      ///< --png OUT.png: the sheet as an image, nothing drawn
  int scale = defaultScale;             ///< --scale K: each pixel K x K in the image
  bool scaleGiven = false;
  std::optional<std::size_t> width;        ///< --columns N: the columns the drawing fills
  ColorWhen color = ColorWhen::automatic;  ///< --color=WHEN: when the cells are shaded
};

/// Reads the arguments after the program's name, by the table of options; a wrong command line
/// raises a usage ToolFailure.
ViewOptions parseViewOptions(std::span<const std::string_view> arguments);

/// The text of --help.
std::string_view usageText();

}  // namespace korvane::view
