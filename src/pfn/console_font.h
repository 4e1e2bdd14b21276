#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/fonts/readers/psf_font.h"

namespace korvane::pfn {

using fonts::PsfFont;

/// The console takes fonts of 256 or 512 glyphs.
inline constexpr std::size_t consoleGlyphs = 256;
inline constexpr std::size_t mostConsoleGlyphs = 512;

/// Raises a ToolFailure naming the file when a font of `letters` letters is more than a console
/// font holds.
void needConsoleGlyphs(std::size_t letters, std::string_view name);

/// A console font of packed letters (16 bytes each) as its glyphs, unchanged: `width` pixels a
/// row (8, 16 or 32) and as many rows as 128 pixels make; 256 glyphs, or 512 for more than 256
/// letters, the glyphs after the letters empty. More than 512 letters raise a ToolFailure
/// naming the file.
PsfFont consoleFontOf(const std::vector<std::string>& letters, std::size_t width,
                      std::string_view name);

}  // namespace korvane::pfn
