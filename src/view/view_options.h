#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "view/view_font.h"

namespace korvane::view {

inline constexpr int largestScale = 16;

// What the command line asks for.
struct ViewOptions {
  bool help = false;
  bool version = false;
  std::string file;
  std::optional<FontKind> kind;  // forced by --pfn or --cpf; else taken from the content
  bool ascii = false;
  std::optional<std::size_t> letter;  // --letter N: that letter alone, drawn large
  std::string png;                    // --png OUT.png: the sheet as an image, nothing drawn
  int scale = 1;                      // --scale K: each pixel K x K in the image
};

// Reads the arguments after the program's name. Options and the one file may come in any
// order; "--" ends the options; a value follows its option as the next argument or after "=".
// --help and --version take effect where they stand. A wrong command line raises a usage
// ViewFailure.
ViewOptions parseViewOptions(std::span<const std::string_view> arguments);

// The text of --help.
std::string_view usageText();

}  // namespace korvane::view
