// A console font's glyphs made into letters.
#include "pfn/font_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "support/font_builders.h"
#include "support/tool_failure_of.h"

namespace korvane::pfn {
namespace {

using fonts::readPsf;
using testing::glyphsOf;
using testing::psf2Font;

// A letter needs both 128 pixels and rows of whole bytes: 4 x 32 also makes 128 pixels, yet it is
// refused because its rows are half a byte wide. The other two sizes fail on the pixel count, with
// 512 and 64.
TEST(PsfFont, OnlyGlyphsOf128PixelsInWholeByteRowsMakeLetters) {
  const struct {
    std::string content;
    // Counted from 0, so in a font of 3 glyphs the number 3 is already one past the end.
    std::size_t first;
    std::string message;
  } cases[] = {
      {psf2Font(glyphsOf(2, 64), 2, 16, 32), 0,
       "f.psf: glyphs of 16 x 32 pixels; a letter is 128 pixels: 8 x 16, 16 x 8 or 32 x 4"},
      {psf2Font(glyphsOf(2, 8), 2, 8, 8), 0,
       "f.psf: glyphs of 8 x 8 pixels; a letter is 128 pixels: 8 x 16, 16 x 8 or 32 x 4"},
      {psf2Font(glyphsOf(2, 32), 2, 4, 32), 0,
       "f.psf: glyphs of 4 x 32 pixels; a letter is 128 pixels: 8 x 16, 16 x 8 or 32 x 4"},
      {psf2Font(glyphsOf(3, 16), 3, 8, 16), 3, "f.psf: no glyph 3: the font holds 3 glyphs"},
      {psf2Font(glyphsOf(1, 16), 1, 8, 16), 7, "f.psf: no glyph 7: the font holds 1 glyph"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        testing::toolFailureOf([&] { fontOfPsf(readPsf(c.content, "f.psf"), c.first, "f.psf"); }),
        c.message);
  }
}

}  // namespace
}  // namespace korvane::pfn
