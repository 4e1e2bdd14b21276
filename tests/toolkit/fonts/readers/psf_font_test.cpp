// Console fonts read and written.
#include "toolkit/fonts/readers/psf_font.h"

#include <gtest/gtest.h>

#include <string>

#include "support/font_builders.h"
#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

using testing::glyphsOf;
using testing::gzipped;
using testing::psf1Font;
using testing::psf2Font;

// The expected glyphs are the leading count x glyphSize() bytes of one shared run, so a table
// taken for glyphs or a wrong row width shows in the last comparison. Rows take whole bytes: 12 x
// 12 needs 2 bytes a row and 24 a glyph, while 8 x 16, 16 x 8 and 32 x 4 all come to 16.
TEST(PsfFont, ReadsTheGlyphsOfBothVersionsAndLeavesTheUnicodeTableOut) {
  const std::string glyphs = glyphsOf(512, 16);
  const struct {
    std::string content;
    std::size_t width, height, count;
  } cases[] = {
      {psf1Font(glyphs.substr(0, 256 * 16), 16) + "unicode table", 8, 16, 256},
      {psf1Font(glyphs, 16, 0x01), 8, 16, 512},
      {psf2Font(glyphs.substr(0, 3 * 16), 3, 16, 8) + "table", 16, 8, 3},
      {psf2Font(glyphs.substr(0, 5 * 16), 5, 32, 4), 32, 4, 5},
      // Glyphs of another size, read as they are; making a PFN of them is refused later.
      {psf2Font(glyphs.substr(0, 2 * 64), 2, 16, 32), 16, 32, 2},
      {psf2Font(glyphs.substr(0, 2 * 24), 2, 12, 12), 12, 12, 2},
  };
  for (const auto& c : cases) {
    const PsfFont font = readPsf(c.content, "f.psf");
    EXPECT_EQ(font.width, c.width);
    EXPECT_EQ(font.height, c.height);
    ASSERT_EQ(font.glyphCount(), c.count);
    EXPECT_EQ(font.glyphs, glyphs.substr(0, c.count * font.glyphSize()));
  }
  // A header longer than 32 bytes puts the glyphs after it.
  std::string longer = psf2Font("", 1, 8, 16);
  // Byte 8 is the low byte of the little-endian header size: 40 is the 32 bytes of fields plus the
  // 8 filler bytes, so the glyph starts at byte 40.
  longer[8] = 40;
  EXPECT_EQ(readPsf(longer + "12345678" + glyphs.substr(0, 16), "f.psf").glyphs,
            glyphs.substr(0, 16));
}

TEST(PsfFont, RefusesAHeaderThatDoesNotHoldTogether) {
  std::string version1 = psf2Font(glyphsOf(1, 16), 1, 8, 16);
  // The version field starts at byte 4, right after the four bytes of the mark.
  version1[4] = 1;
  std::string shortHeader = psf2Font(glyphsOf(1, 16), 1, 8, 16);
  // A header size above 32 is accepted, one below it is not, as the fields alone take 32 bytes.
  shortHeader[8] = 16;
  // The glyph size stays declared as 16, while 15 rows of one byte take 15.
  std::string wrongSize = psf2Font(glyphsOf(1, 16), 1, 8, 16);
  wrongSize[24] = 15;  // the height
  // The file sizes in the messages include the header: 4 + 255 x 16 = 4084 bytes for PSF1, 32 + 2
  // x 16 = 64 for PSF2.
  const struct {
    std::string content;
    std::string message;
  } cases[] = {
      {"", "f.psf: not a console font: it begins with no PSF1 or PSF2 mark"},
      {"0041:" + std::string(32, 'F') + "\n",
       "f.psf: not a console font: it begins with no PSF1 or PSF2 mark"},
      {"\x36\x04\x00", "f.psf: a PSF1 header cut short"},
      {std::string("\x72\xb5\x4a\x86\0\0\0\0", 8), "f.psf: a PSF2 header cut short"},
      {version1, "f.psf: PSF2 version 1, not 0"},
      {shortHeader, "f.psf: a PSF2 header size of 16, below 32"},
      {wrongSize, "f.psf: glyphs of 16 bytes, which 8 x 15 pixels do not take"},
      {psf2Font("", 0, 8, 16), "f.psf: a PSF font without glyphs"},
      {psf1Font("", 0), "f.psf: a PSF font without glyphs"},
      {psf1Font(glyphsOf(255, 16), 16),
       "f.psf: 256 glyphs of 16 bytes, which the file's 4084 bytes do not hold"},
      {psf2Font(glyphsOf(2, 16), 0xffffffff, 8, 16),
       "f.psf: 4294967295 glyphs of 16 bytes, which the file's 64 bytes do not hold"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::toolFailureOf([&] { readPsf(c.content, "f.psf"); }), c.message);
  }
}

TEST(PsfFont, WritesAPsf2HeaderAsTheFormatDefinesIt) {
  PsfFont font{16, 8, glyphsOf(2, 16), 2, std::nullopt};
  const std::string bytes = psf2Bytes(font);
  // Eight little-endian fields of 4 bytes: mark, version 0, header size 32, flags 0, 2 glyphs, 16
  // bytes each, height 8, width 16. The height goes before the width, unlike in the initialiser
  // above. The length 32 is passed because the literal's first zero byte would otherwise end the
  // string.
  EXPECT_EQ(bytes.substr(0, 32), std::string("\x72\xb5\x4a\x86"
                                             "\0\0\0\0"
                                             "\x20\0\0\0"
                                             "\0\0\0\0"
                                             "\x02\0\0\0"
                                             "\x10\0\0\0"
                                             "\x08\0\0\0"
                                             "\x10\0\0\0",
                                             32));
  EXPECT_EQ(bytes.substr(32), font.glyphs);
}

}  // namespace
}  // namespace korvane::fonts
