/*
 * Checks the line that describes a source font's own header. A font is built in memory, opened by
 * openedFont, laid out by laidOutAsPfn, and the sourceHeader of the result is compared word for
 * word.
 */
#include "view/fonts/opened_font.h"

#include <gtest/gtest.h>

#include <string>

#include "support/font_builders.h"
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
    // Rows are padded to whole bytes, so 6 x 12 takes 12 bytes a glyph and 9 x 8 takes 2 x 8 = 16.
    // The buffer must hold exactly the two glyphs the description counts.
    psf.glyphs = std::string(2 * psf.glyphSize(), '\x40');
    const OpenedFont opened =
        openedFont(FontFile::inMemory("f.psf", fonts::psf2Bytes(psf)), std::nullopt);
    fonts::LetterOptions options;
    // A glyph of 9 pixels does not fit a letter 8 wide, so that case asks for 16.
    if (c.width > 8) options.width = 16;
    EXPECT_EQ(laidOutAsPfn(opened, options).sourceHeader, c.said);
  }
}

// A BDF font in its own order says whether its glyphs name their characters: one in an encoding
// iconv lacks names none.
TEST(OpenedFont, ABdfFontsOwnOrderSaysWhetherItsGlyphsNameCharacters) {
  const struct {
    std::string registry, encoding, said;
  } cases[] = {
      {"ISO10646", "1", "2 glyphs read, in a cell of 8 x 16, by Unicode"},
      {"NOSUCH", "ENC", "2 glyphs read, in a cell of 8 x 16, naming no character"},
  };
  // Both glyphs are 5 x 3 boxes, set 1 right and 2 up from the origin. The cases differ only in
  // registry and encoding, so the description can change only through these.
  const std::string glyphs = testing::bdfGlyph(0x41, "5 3 1 2", "F8\n88\nF8\n") +
                             testing::bdfGlyph(0x42, "5 3 1 2", "F8\n88\nF8\n");
  for (const auto& c : cases) {
    const std::string font =
        testing::bdfOf(glyphs, {.registry = c.registry, .encoding = c.encoding});
    const OpenedFont opened = openedFont(FontFile::inMemory("f.bdf", font), std::nullopt);
    fonts::LetterOptions options;
    options.first = 0;
    EXPECT_EQ(laidOutAsPfn(opened, options).sourceHeader, c.said);
  }
}

}  // namespace
}  // namespace korvane::view
