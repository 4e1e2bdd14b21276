#include "pfn/console_font.h"

#include "conversion/font_layouts.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::pfn {

using toolkit::fail;

using toolkit::printableText;

PsfFont consoleFontOf(const std::vector<std::string>& letters, std::size_t width,
                      std::string_view name) {
  if (letters.size() > mostConsoleGlyphs) {
    fail(printableText(name) + ": " + std::to_string(letters.size()) +
         " letters, more than the 512 glyphs a console font holds");
  }
  PsfFont psf;
  psf.width = width;
  psf.height = layout::pfnLetterLength / width;
  for (const std::string& letter : letters) psf.glyphs += letter;
  const std::size_t glyphs = letters.size() > consoleGlyphs ? mostConsoleGlyphs : consoleGlyphs;
  psf.glyphs.resize(glyphs * layout::cpfLetterLength, '\0');
  return psf;
}

}  // namespace korvane::pfn
