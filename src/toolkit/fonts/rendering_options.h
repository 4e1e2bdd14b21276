#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace korvane::fonts {

/// How both tools render outline fonts and fill what the fonts lack, alike under every option.
struct RenderingOptions {
  bool exact = false;     ///< --exact: the fonts' own glyphs only, byte 0x00 the font's U+0000
  bool ownLines = false;  ///< --own-lines: an outline font's own line graphics, not drawn ones
  bool outlines = false;  ///< --outlines: a font's outlines rendered, though it has strikes
  std::optional<std::size_t> pixels;      ///< --pixels N: an outline font's pixel size
  std::size_t face = 0;                   ///< --face N: the font of a collection, from 0
  std::optional<std::string> lookAlikes;  ///< --look-alikes FILE: the user's look-alikes
  friend bool operator==(const RenderingOptions&, const RenderingOptions&) = default;
};

/// The classes of look-alikes in the file the options name (none when they name none), read as
/// every input is; a file that cannot be read, or a line that is no class, raises a ToolFailure
/// naming the file.
std::vector<std::vector<char32_t>> lookAlikeClassesOf(const RenderingOptions& options);

}  // namespace korvane::fonts
