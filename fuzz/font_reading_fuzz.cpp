// Any bytes read as a font by korvane-pfn, whatever their kind (PSF1, PSF2, gzip, BDF, PCF,
// OpenType through FreeType, hex): refused with a failure that names the file, or laid out as
// letters that come back through a sheet the same, each of 128 pixels of "0" and "1" only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "conversion/font_layouts.h"
#include "fuzz_check.h"
#include "pfn/font_reading.h"
#include "pfn/laid_out_font.h"
#include "pfn/pixel_font.h"
#include "pfn/sheet_writer.h"
#include "toolkit/failures/tool_failure.h"

using namespace korvane::pfn;
namespace fonts = korvane::fonts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name = "fuzz.font";
  LaidOutFont made;
  try {
    NamedContent input{
        name, fonts::fontContentOf(std::string(reinterpret_cast<const char*>(data), size), name)};
    if (!fonts::isBitmapFont(input.content.kind)) return 0;  // the sheet's own target reads those
    const fonts::FontSources sources{{name}, [&](std::size_t) { return input.content; }};
    made = laidOutFont(sources, {});
  } catch (const korvane::toolkit::ToolFailure& failure) {
    FUZZ_CHECK(failure.message.starts_with(name + ":"));
    FUZZ_CHECK(failure.message.size() < 4096);
    return 0;
  }
  FUZZ_CHECK(!made.font.letters.empty() && made.font.letters.size() <= mostSheetLetters);
  for (const std::string& letter : made.font.letters) {
    FUZZ_CHECK(letter.size() == korvane::layout::pfnLetterLength);
    FUZZ_CHECK(letter.find_first_not_of("01") == std::string::npos);
  }
  if (!made.letters.codePage.empty()) made.font.letterComments = letterComments(made);
  const std::string sheet = writeSheet(made.font);
  const PixelFont again = pixelFontOf(korvane::fonts::readSheet(sheet));
  FUZZ_CHECK(again.header == made.font.header && again.width == made.font.width);
  FUZZ_CHECK(pfnBytes(again) == pfnBytes(made.font));
  return 0;
}
