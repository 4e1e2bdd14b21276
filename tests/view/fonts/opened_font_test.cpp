#include "view/fonts/opened_font.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/fonts/readers/psf_font.h"

namespace korvane::view {
namespace {

TEST(OpenedFont, AConsoleFontsOwnHeaderIsSaidWithTheBytesOfItsGlyphs) {
  struct Case {
    std::size_t width, height;
    std::string said;
  };
  const Case cases[] = {
      {6, 12, "PSF2, 2 glyphs of 6 x 12, 12 bytes each, without a Unicode table"},
      {8, 16, "PSF2, 2 glyphs of 8 x 16, 16 bytes each, without a Unicode table"},
      {9, 8, "PSF2, 2 glyphs of 9 x 8, 16 bytes each, without a Unicode table"},
  };
  for (const Case& c : cases) {
    fonts::PsfFont psf;
    psf.width = c.width;
    psf.height = c.height;
    psf.glyphs = std::string(2 * psf.glyphSize(), '\x40');
    const OpenedFont opened =
        openedFont(FontFile::inMemory("f.psf", fonts::psf2Bytes(psf)), std::nullopt);
    fonts::LetterOptions options;
    if (c.width > 8) options.width = 16;
    EXPECT_EQ(laidOutAsPfn(opened, options).sourceHeader, c.said);
  }
}

}  // namespace
}  // namespace korvane::view
