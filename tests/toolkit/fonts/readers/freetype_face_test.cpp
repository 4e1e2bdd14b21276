#include "toolkit/fonts/readers/freetype_face.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

// A BDF font of 8 x 16 cells, 12 rows above the baseline, in the encoding given, holding the
// glyphs given (each STARTCHAR to ENDCHAR).
std::string bdf(const std::string& registry, const std::string& encoding, const std::string& glyphs,
                const std::string& count = "") {
  std::size_t chars = 0;
  for (std::size_t at = 0; (at = glyphs.find("STARTCHAR", at)) != std::string::npos; ++at) ++chars;
  return "STARTFONT 2.1\n"
         "FONT -test-fixed-medium-r-normal--16-160-75-75-c-80-" +
         registry + "-" + encoding +
         "\n"
         "SIZE 16 75 75\n"
         "FONTBOUNDINGBOX 8 16 0 -4\n"
         "STARTPROPERTIES 6\n"
         "FONT_ASCENT 12\n"
         "FONT_DESCENT 4\n"
         "SPACING \"C\"\n"
         "AVERAGE_WIDTH 80\n"
         "CHARSET_REGISTRY \"" +
         registry + "\"\nCHARSET_ENCODING \"" + encoding +
         "\"\n"
         "ENDPROPERTIES\n"
         "CHARS " +
         (count.empty() ? std::to_string(chars) : count) + "\n" + glyphs + "ENDFONT\n";
}

// A glyph of 5 x 3 pixels at column 1, its bottom row 2 rows above the baseline.
std::string glyph(unsigned code) {
  return "STARTCHAR c" + std::to_string(code) + "\nENCODING " + std::to_string(code) +
         "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 5 3 1 2\nBITMAP\nF8\n88\nF8\nENDCHAR\n";
}

TEST(FreeTypeFace, ABdfFontGivesItsCellBaselineAndEachGlyphPlacedOnIt) {
  const Face face = readFreeTypeFace(bdf("ISO10646", "1", glyph(0x41) + glyph(0x416)), "t.bdf", {});
  EXPECT_EQ(face.format, FaceFormat::bdf);
  EXPECT_EQ(face.strikes, (std::vector<Size>{{8, 16}}));
  EXPECT_EQ(face.cell, (Size{8, 16}));
  EXPECT_EQ(face.ascent, 12);
  EXPECT_TRUE(face.byUnicode);
  ASSERT_NE(face.glyphOf(U'\u0416'), nullptr);
  const Glyph& shape = *face.glyphOf(U'A');
  EXPECT_EQ(shape.size, (Size{5, 3}));
  EXPECT_EQ(shape.left, 1);
  EXPECT_EQ(shape.top, 5);
  EXPECT_EQ(shape.pixels, std::string("\1\1\1\1\1\1\0\0\0\1\1\1\1\1\1", 15));
  EXPECT_EQ(face.glyphOf(U'B'), nullptr);
}

TEST(FreeTypeFace, ABdfFontWithoutAnAverageWidthIsAsWideAsItsWidestGlyph) {
  std::string font = bdf("ISO10646", "1", glyph(0x41));
  const std::string average = "AVERAGE_WIDTH 80\n";
  font.erase(font.find(average), average.size());
  font.replace(font.find("PROPERTIES 6"), 12, "PROPERTIES 5");
  EXPECT_EQ(readFreeTypeFace(font, "t.bdf", {}).cell, (Size{8, 16}));
}

TEST(FreeTypeFace, ALegacyEncodingIsReadIntoUnicodeThroughIconv) {
  // KOI8-R: 0xC1 is U+0430, 0xE1 U+0410.
  FaceRequest request;
  request.characters = {U'\u0430', U'\u0410', U'A'};
  const Face koi8 = readFreeTypeFace(bdf("KOI8", "R", glyph(0xC1) + glyph(0x41)), "k.bdf", request);
  EXPECT_NE(koi8.glyphOf(U'\u0430'), nullptr);
  EXPECT_NE(koi8.glyphOf(U'A'), nullptr);
  EXPECT_EQ(koi8.glyphOf(U'\u0410'), nullptr);
  EXPECT_EQ(koi8.glyphs.size(), 2u);
  const Face cp1251 = readFreeTypeFace(bdf("microsoft", "cp1251", glyph(0xC0)), "w.bdf", {});
  EXPECT_NE(cp1251.glyphOf(U'\u0410'), nullptr);
  EXPECT_EQ(testing::toolFailureOf(
                [] { readFreeTypeFace(bdf("NOSUCH", "ENC", glyph(0x41)), "n.bdf", {}); }),
            "n.bdf: a font in the encoding 'NOSUCH-ENC', which iconv cannot read into Unicode");
}

TEST(FreeTypeFace, FontsFreeTypeRefusesOrThatAskForTooMuchAreRefusedNamingTheFile) {
  const std::string cut = bdf("ISO10646", "1", glyph(0x41));
  for (const std::string& bad :
       {std::string(), std::string("STARTFONT 2.1\nnothing\n"), cut.substr(0, cut.size() / 2),
        std::string("\x01"
                    "fcp\x08\x00\x00\x00",
                    8)}) {
    const std::string message =
        testing::toolFailureOf([&] { readFreeTypeFace(bad, "bad.bdf", {}); });
    EXPECT_EQ(message.substr(0, 9), "bad.bdf: ") << message;
    // FreeType's error in its words, not its number.
    EXPECT_EQ(message.find("FreeType error"), std::string::npos) << message;
  }
  // A glyph with a box but no BITMAP is read by FreeType as a size without pixels: refused, not
  // taken as blank nor read from nowhere.
  std::string bare = glyph(0x41);
  bare.erase(bare.find("BITMAP"), bare.find("ENDCHAR") - bare.find("BITMAP"));
  EXPECT_EQ(
      testing::toolFailureOf([&] { readFreeTypeFace(bdf("ISO10646", "1", bare), "bare.bdf", {}); }),
      "bare.bdf: glyph 0 of 5 x 3 pixels holds no pixels");
  // A count of 2^31 glyphs takes no memory for them: the one glyph it holds is read.
  const Face claiming =
      readFreeTypeFace(bdf("ISO10646", "1", glyph(0x41), "2147483648"), "claims.bdf", {});
  EXPECT_NE(claiming.glyphOf(U'A'), nullptr);
}

TEST(FreeTypeFace, AFontsOwnOrderIsItsGlyphsAsTheFileListsThem) {
  // FreeType puts a BDF font's default glyph first, before the file's own.
  std::string second = glyph(0x42);
  second.replace(second.find("F8\n88\nF8"), 8, "20\n20\n20");
  const Face face = readFreeTypeFace(bdf("ISO10646", "1", glyph(0x41) + second), "t.bdf", {});
  ASSERT_EQ(face.glyphs.size(), 2u);
  EXPECT_EQ(face.glyphOf(U'A'), &face.glyphs[0]);
  EXPECT_EQ(face.glyphOf(U'B'), &face.glyphs[1]);
}

TEST(FreeTypeFace, AGlyphLargerThanAnyLetterKeepsTheBoxOfItsPixelsOrFitsNone) {
  // Rows of 300 columns (38 bytes): only columns 100 and 101 set; then columns 0 and 299.
  const auto wide = [](unsigned code, const std::string& row) {
    return "STARTCHAR w\nENCODING " + std::to_string(code) +
           "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 300 1 0 0\nBITMAP\n" + row + "\nENDCHAR\n";
  };
  const std::string narrow = std::string(24, '0') + "0C" + std::string(50, '0');
  const std::string spread = "80" + std::string(72, '0') + "10";
  const Face face = readFreeTypeFace(
      bdf("ISO10646", "1", glyph(0x41) + wide(0x42, narrow) + wide(0x43, spread)), "w.bdf", {});
  const Glyph& kept = *face.glyphOf(U'B');
  EXPECT_EQ(kept.size, (Size{2, 1}));
  EXPECT_EQ(kept.left, 100);
  EXPECT_EQ(kept.pixels, std::string("\1\1", 2));
  EXPECT_FALSE(kept.tooLarge);
  const Glyph& none = *face.glyphOf(U'C');
  EXPECT_TRUE(none.tooLarge);
  EXPECT_EQ(none.size, (Size{300, 1}));
}

TEST(FreeTypeFace, AStrikeNamedThatTheFontLacksIsRefusedListingItsStrikes) {
  FaceRequest request;
  request.strike = Size{6, 12};
  EXPECT_EQ(testing::toolFailureOf(
                [&] { readFreeTypeFace(bdf("ISO10646", "1", glyph(0x41)), "t.bdf", request); }),
            "t.bdf: no strike of 6 x 12; the font holds 8 x 16");
}

TEST(FreeTypeFace, TheStrikeThatFitsTheLetterBestIsChosen) {
  const std::vector<Size> strikes = {{6, 12}, {8, 14}, {8, 16}, {10, 20}, {16, 32}};
  FaceRequest request;
  EXPECT_EQ(chosenStrike(strikes, request), 2u);
  request.letter = {16, 8};
  EXPECT_EQ(chosenStrike({{10, 20}, {6, 12}, {8, 16}}, request), 1u);  // the smallest of none
  request.strike = Size{10, 20};
  EXPECT_EQ(chosenStrike(strikes, request), 3u);
  request.strike = Size{7, 7};
  EXPECT_EQ(chosenStrike(strikes, request), std::nullopt);
}

}  // namespace
}  // namespace korvane::fonts
