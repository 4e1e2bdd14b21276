#include "toolkit/fonts/face_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "support/font_builders.h"
#include "support/reference.h"
#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

using testing::gzipped;

void appendLittleEndian(std::string& bytes, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// `count` glyphs of 8 pixels a row and `height` rows, glyph N all of its rows N.
std::string glyphs(std::size_t count, std::size_t height) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += std::string(height, static_cast<char>(i));
  return bytes;
}

// A PSF2 font of `count` glyphs of 8 x `height` (glyphs()), its flags and its table.
std::string psf2(std::size_t count, std::size_t height, std::uint32_t flags,
                 const std::string& table) {
  return testing::psf2Font(glyphs(count, height), static_cast<std::uint32_t>(count), 8,
                           static_cast<std::uint32_t>(height), flags) +
         table;
}

TEST(FaceReading, AConsoleFontsUnicodeTableIsItsMapItsCellItsGlyphs) {
  // PSF1, 256 glyphs of 8 x 14, with a table by mode 0x02, 0x04 (a table with sequences) or
  // both: glyph 0 is U+263A, glyph 1 'A' and U+0391, the rest have no character.
  std::string table;
  for (const unsigned unit : {0x263Au, 0xFFFFu, 0x41u, 0x391u, 0xFFFFu}) {
    appendLittleEndian(table, unit, 2);
  }
  for (int i = 2; i < 256; ++i) appendLittleEndian(table, 0xFFFF, 2);
  for (const std::uint8_t mode : std::initializer_list<std::uint8_t>{0x02, 0x04, 0x06}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const std::string psf1 = testing::psf1Font(glyphs(256, 14), 14, mode) + table;
    const FontContent content = fontContentOf(gzipped(psf1), "font.psf.gz");
    EXPECT_EQ(content.kind, FileKind::psf);
    const Face face = readFace(content, "font.psf.gz", {});
    EXPECT_EQ(face.format, FaceFormat::psf1);
    EXPECT_EQ(face.cell, (Size{8, 14}));
    EXPECT_EQ(face.ascent, 14);
    EXPECT_TRUE(face.byUnicode);
    ASSERT_EQ(face.glyphs.size(), 256u);
    ASSERT_NE(face.glyphOf(U'\u0391'), nullptr);
    EXPECT_EQ(face.glyphOf(U'\u0391'), &face.glyphs[1]);
    EXPECT_EQ(face.glyphOf(U'\u263A'), &face.glyphs[0]);
    EXPECT_EQ(face.glyphOf(U'B'), nullptr);
    // Glyph 1's rows are 0x01: the last pixel of each row set.
    EXPECT_EQ(face.glyphs[1].pixels.substr(0, 16),
              std::string("\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0\1", 16));
  }
}

TEST(FaceReading, AConsoleFontWithoutATableHasOnlyItsOrderAndOneStrike) {
  const std::string font = psf2(512, 8, 0, "");
  const Face face = readFace(fontContentOf(font, "x"), "x", {});
  EXPECT_EQ(face.format, FaceFormat::psf2);
  EXPECT_FALSE(face.byUnicode);
  // It holds 512, of which the glyphs of a font's letters are read, from the first asked for.
  EXPECT_EQ(face.ownGlyphs(), 512u);
  EXPECT_EQ(face.glyphs.size(), 256u);
  FaceRequest later;
  later.first = 300;
  const Face rest = readFace(fontContentOf(font, "x"), "x", later);
  EXPECT_EQ(rest.ownGlyphs(), 512u);
  EXPECT_EQ(rest.firstGlyph, 300u);
  EXPECT_EQ(rest.glyphs.size(), 212u);
  FaceRequest request;
  request.strike = Size{8, 16};
  EXPECT_EQ(testing::toolFailureOf([&] { readFace(fontContentOf(font, "x"), "x.psf", request); }),
            "x.psf: no strike of 8 x 16; the font holds 8 x 8");
  // A table flagged but cut short.
  EXPECT_EQ(
      testing::toolFailureOf([] { readFace(fontContentOf(psf2(2, 8, 1, "A\xFF"), "x"), "x", {}); }),
      "x: the Unicode table's entry of glyph 1 is cut short by the file's end");
}

TEST(FaceReading, GzipIsUnpackedAndWhatIsInsideToldByTheNameWithoutGz) {
  const std::string hex = "0041:" + std::string(32, '0') + "\n";
  EXPECT_EQ(fontContentOf(gzipped(hex), "u.hex.gz").kind, FileKind::hex);
  EXPECT_EQ(fontContentOf(gzipped(hex), "u.hex.gz").bytes, hex);
  EXPECT_EQ(fontContentOf(gzipped("STARTFONT 2.1"), "x.gz").kind, FileKind::bdf);
  // What is not gzip is not unpacked as it, whatever its name: it is refused, as a broken stream
  // is; a name ending in .gz.gz says nothing of what is inside.
  const std::string cpf = "KORVANE\x08\x10" + std::string(16, '\x7E');
  EXPECT_EQ(testing::toolFailureOf([&] { fontContentOf(cpf, "font.gz"); }),
            "font.gz: not a whole gzip stream (it does not begin with gzip's mark)");
  EXPECT_EQ(testing::toolFailureOf([&] { fontContentOf("", "e.GZ"); }),
            "e.GZ: not a whole gzip stream (the file is empty)");
  EXPECT_EQ(fontContentOf(gzipped(cpf), "font.gz.gz").kind, FileKind::cpf);
  EXPECT_EQ(fontContentOf(gzipped(hex), "u.gz.gz").kind, FileKind::hex);
  EXPECT_EQ(testing::toolFailureOf([&] { fontContentOf(gzipped(gzipped(hex)), "u.hex.gz"); }),
            "u.hex.gz: a gzip stream that holds another; the tools unpack one");
  // Forced, the content is read as it is.
  EXPECT_EQ(fontContentOf(gzipped(hex), "u.gz", toolkit::FontKind::cpf).kind, FileKind::cpf);
  EXPECT_TRUE(isBitmapFont(FileKind::hex));
  EXPECT_FALSE(isBitmapFont(FileKind::sheet));
  EXPECT_FALSE(isBitmapFont(FileKind::cpf));
}

// A header is opaque: a PFN's or CPF's may begin as any kind's mark. A name that says PFN or CPF
// keeps such a file that does not read whole as the mark's kind; any other name leaves the mark
// to tell the kind, as does a file that reads whole as it.
TEST(FaceReading, AMarkYieldsToAPfnOrCpfNameWhereTheFileDoesNotReadWholeAsItsKind) {
  const std::string pfnLetters = std::string(6 * 128, '0') + std::string(128, '1');
  const std::string cpfLetters = std::string(255 * 16, '\x55') + std::string(16, '\0');
  const struct {
    std::string mark;  // the header's first bytes
    FileKind kind;
  } marks[] = {
      {std::string("\x00\x01\x00\x00", 4), FileKind::sfnt},
      {"OTTO", FileKind::sfnt},
      {"true", FileKind::sfnt},
      {"ttcf", FileKind::sfnt},
      {"STARTFONT", FileKind::bdf},
      {"\x01"
       "fcp",
       FileKind::pcf},
      {std::string("\x36\x04\x00\x10", 4), FileKind::psf},
      {std::string("\x36\x04\x02\x08", 4), FileKind::psf},
      {"\x72\xb5\x4a\x86", FileKind::psf},
      {"\x1f\x8b", FileKind::gzip},
  };
  for (const auto& m : marks) {
    const std::string header = testing::headerOf(m.mark + std::string("\x08\x10\0\0\0\0\0", 7));
    SCOPED_TRACE(testing::hexBytes(header));
    EXPECT_EQ(fontContentOf(header + pfnLetters, "hd.pfn").kind, FileKind::pfn);
    EXPECT_EQ(fontContentOf(header + pfnLetters, "dir/HD.Pfn").kind, FileKind::pfn);
    EXPECT_EQ(fontContentOf(header + cpfLetters, "HD.CPF").kind, FileKind::cpf);
    EXPECT_EQ(fontContentOf(header, "hd.cpf").kind, FileKind::cpf);
    EXPECT_EQ(kindTold(header + cpfLetters, "hd"), m.kind);
    // Compressed, what is inside is told by the same rule.
    EXPECT_EQ(fontContentOf(gzipped(header + cpfLetters), "hd.cpf.gz").kind, FileKind::cpf);
  }
  // What reads whole as its mark's kind is that kind, named .pfn or .cpf: a console font whose
  // glyphs, then its table where it has one, fill the file, and a gzip stream of one.
  const std::string psf1 = std::string("\x36\x04\x00\x10", 4) + glyphs(256, 16);
  std::string table;
  for (int i = 0; i < 256; ++i) appendLittleEndian(table, 0xFFFF, 2);
  const std::string psf1Table = std::string("\x36\x04\x02\x10", 4) + glyphs(256, 16) + table;
  const std::string psf2Font = psf2(3, 16, 0, "");
  for (const auto& [name, layout] :
       {std::pair{"x.cpf", FileKind::cpf}, std::pair{"x.PFN", FileKind::pfn}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(fontContentOf(psf1, name).kind, FileKind::psf);
    EXPECT_EQ(fontContentOf(psf1Table, name).kind, FileKind::psf);
    EXPECT_EQ(fontContentOf(psf2Font, name).kind, FileKind::psf);
    EXPECT_EQ(fontContentOf(gzipped(psf1), name).kind, FileKind::psf);
    EXPECT_EQ(fontContentOf(gzipped(psf1), name).bytes, psf1);
    // A byte past a console font's last glyph, or past its table's end, is none of its.
    EXPECT_EQ(fontContentOf(psf1 + "1", name).kind, layout);
    EXPECT_EQ(fontContentOf(psf1Table + "1", name).kind, layout);
    EXPECT_EQ(fontContentOf(psf2(3, 16, 1, "A\xFF\xFF\xFF") + "1", name).kind, layout);
  }
  EXPECT_EQ(fontContentOf(psf1 + "1", "x").kind, FileKind::psf);
  // A broken stream of a name that says nothing is refused as one.
  EXPECT_EQ(testing::toolFailureOf([] { fontContentOf(std::string("\x1f\x8b\x08", 3), "x"); }),
            "x: not a whole gzip stream (it ends too soon)");
}

}  // namespace
}  // namespace korvane::fonts
