// Any text read as a sheet by korvane-pfn: it is refused at a line and column within it, or the
// PFN made of it comes back through a sheet byte for byte, and that sheet again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/font_layouts.h"
#include "fuzz_check.h"
#include "pfn/font_reading.h"
#include "pfn/pixel_font.h"
#include "pfn/sheet_writer.h"
#include "toolkit/fonts/layout/letter_placement.h"

using namespace korvane::pfn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PixelFont font;
  try {
    font = pixelFontOf(korvane::fonts::readSheet(text));
  } catch (const korvane::fonts::SheetError& error) {
    FUZZ_CHECK(error.line >= 1 && error.column >= 1 && !error.message.empty());
    std::size_t lines = 1;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) lines += text[at] == '\n' ? 1 : 0;
    FUZZ_CHECK(error.line <= lines);
    return 0;
  }
  FUZZ_CHECK(font.header.size() == korvane::layout::headerLength);
  FUZZ_CHECK(korvane::fonts::isLetterWidth(font.width));
  FUZZ_CHECK(!font.letters.empty() && font.letters.size() <= mostSheetLetters);

  const std::string pfn = pfnBytes(font);
  FUZZ_CHECK(pfn.size() == korvane::layout::pfnLetterOffset(font.letters.size()));
  FontRead read = readPfn(pfn);
  FUZZ_CHECK(read.leftOutNote.empty() && read.font.missingLetterBytes == 0);
  read.font.width = font.width;
  const std::string sheet = writeSheet(read.font);
  const PixelFont again = pixelFontOf(korvane::fonts::readSheet(sheet));
  FUZZ_CHECK(pfnBytes(again) == pfn);
  FUZZ_CHECK(writeSheet(again) == sheet);
  return 0;
}
