/*
 * Packs letters into a console font, whose glyph table has one of two fixed sizes.
 */
#include "pfn/console_font.h"

#include "conversion/font_layouts.h"
#include "toolkit/files/file_failure.h"

namespace korvane::pfn {

void needConsoleGlyphs(std::size_t letters, std::string_view name) {
  if (letters > mostConsoleGlyphs) {
    toolkit::failOn(name, std::to_string(letters) + " letters, more than the " +
                              std::to_string(mostConsoleGlyphs) + " glyphs a console font holds");
  }
}

PsfFont consoleFontOf(const std::vector<std::string>& letters, std::size_t width,
                      std::string_view name) {
  // Has to come before the resize below, which would otherwise cut off the letters past 512
  // without a word.
  needConsoleGlyphs(letters.size(), name);
  PsfFont psf;
  psf.width = width;
  psf.height = layout::pfnLetterLength / width;
  for (const std::string& letter : letters) psf.glyphs += letter;
  const std::size_t glyphs = letters.size() > consoleGlyphs ? mostConsoleGlyphs : consoleGlyphs;
  // 300 letters make a table of 512, the last 212 glyphs zero bytes.
  psf.glyphs.resize(glyphs * layout::cpfLetterLength, '\0');
  return psf;
}

}  // namespace korvane::pfn
