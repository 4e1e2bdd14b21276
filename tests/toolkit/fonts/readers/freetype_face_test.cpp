#include "toolkit/fonts/readers/freetype_face.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/font_builders.h"
#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

// A BDF font of 8 x 16 cells, 12 rows above the baseline, in the encoding given, holding the
// glyphs given (each STARTCHAR to ENDCHAR).
std::string bdf(const std::string& registry, const std::string& encoding, const std::string& glyphs,
                const std::string& count = "") {
  return testing::bdfOf(glyphs, {.registry = registry, .encoding = encoding}, count);
}

// A glyph of 5 x 3 pixels at column 1, its bottom row 2 rows above the baseline.
std::string glyph(unsigned code) { return testing::bdfGlyph(code, "5 3 1 2", "F8\n88\nF8\n"); }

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
  // The 8 equals the glyph's DWIDTH; its bitmap is only 5 columns wide.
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
}

// An encoding that names no code page leaves the font its own codes: by character, its glyphs
// are laid out by them; in its own order (--first) they are its glyphs as the file holds them.
TEST(FreeTypeFace, AFontOfItsOwnCodesHasItsGlyphsByThem) {
  const std::string font = bdf("NOSUCH", "ENC", glyph(0x41) + glyph(0x03));
  FaceRequest request;
  request.characters = {U'A'};
  const Face own = readFreeTypeFace(font, "n.bdf", request);
  EXPECT_FALSE(own.byUnicode);
  EXPECT_TRUE(own.characters.empty());
  ASSERT_EQ(own.ownGlyphs(), 0x42u);
  EXPECT_FALSE(own.ownGlyph(0x41).pixels.empty());
  EXPECT_FALSE(own.ownGlyph(0x03).pixels.empty());
  EXPECT_TRUE(own.ownGlyph(0x04).pixels.empty());
  const Face inOrder = readFreeTypeFace(font, "n.bdf", {});
  EXPECT_FALSE(inOrder.byUnicode);
  EXPECT_EQ(inOrder.glyphs.size(), 2u);
}

// A font whose codes name no character at all (none, as the cursor fonts have) is refused when
// laid out by character, and gives its glyphs in its own order.
TEST(FreeTypeFace, AFontWithoutCharactersIsRefusedByCharacterAndReadInItsOwnOrder) {
  std::string unnamed = bdf("ISO10646", "1", glyph(0x41) + glyph(0x42));
  for (const std::string property :
       {"CHARSET_REGISTRY \"ISO10646\"\n", "CHARSET_ENCODING \"1\"\n"}) {
    unnamed.erase(unnamed.find(property), property.size());
  }
  unnamed.replace(unnamed.find("PROPERTIES 6"), 12, "PROPERTIES 4");
  FaceRequest byCharacter;
  byCharacter.characters = {U'A'};
  EXPECT_EQ(testing::toolFailureOf([&] { readFreeTypeFace(unnamed, "n.bdf", byCharacter); }),
            "n.bdf: no character map to Unicode, nor an encoding that iconv reads; --first 0 "
            "takes its glyphs in its own order");
  const Face own = readFreeTypeFace(unnamed, "n.bdf", {});
  EXPECT_FALSE(own.byUnicode);
  EXPECT_EQ(own.glyphs.size(), 2u);
  EXPECT_TRUE(own.characters.empty());
}

TEST(FreeTypeFace, AFontInAPcCodePageKeepsItsGraphics) {
  // However the registry and encoding name the PC's code page, 0x01 is the smiling face and
  // 0x7F the house, as in every PC page; in KOI8-R they are control codes.
  struct Case {
    const char* registry;
    const char* encoding;
    bool graphics;
  };
  for (const Case& each : {Case{"IBM", "CP437", true}, Case{"IBM", "CP850", true},
                           Case{"microsoft", "cp866", true}, Case{"KOI8", "R", false}}) {
    const Face face = readFreeTypeFace(
        bdf(each.registry, each.encoding, glyph(0x01) + glyph(0x7F) + glyph(0x41)), "pc.bdf", {});
    EXPECT_EQ(face.glyphOf(U'\u263A') != nullptr, each.graphics) << each.encoding;
    EXPECT_EQ(face.glyphOf(U'\u2302') != nullptr, each.graphics) << each.encoding;
    EXPECT_EQ(face.glyphOf(U'\x01') != nullptr, !each.graphics) << each.encoding;
    EXPECT_NE(face.glyphOf(U'A'), nullptr) << each.encoding;
  }
}

TEST(FreeTypeFace, CodesOfALegacyEncodingAboveAByteAreLeftOutWithANoteEvenForOne) {
  const auto noteOf = [](const std::string& glyphs) {
    const Face face = readFreeTypeFace(bdf("KOI8", "R", glyphs), "k.bdf", {});
    return face.notes.empty() ? std::string() : face.notes[0].text;
  };
  EXPECT_EQ(noteOf(glyph(0x41) + glyph(0x12C)),
            "1 glyph of a code above 0xFF in KOI8-R left out, which no byte of it names");
  EXPECT_EQ(noteOf(glyph(0x41) + glyph(0x12C) + glyph(0x12D)),
            "2 glyphs of codes above 0xFF in KOI8-R left out, which no byte of it names");
  EXPECT_EQ(noteOf(glyph(0x41)), "");
}

TEST(FreeTypeFace, FreeTypeTakesNoMoreMemoryThanItsCap) {
  const std::string font = bdf("ISO10646", "1", glyph(0x41));
  EXPECT_TRUE(freeTypeOpens(font));
  EXPECT_FALSE(freeTypeOpensWithin(font, 4096));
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
  std::string bareRow =
      "STARTCHAR r\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 5 1 1 2\nENDCHAR\n";
  EXPECT_EQ(testing::toolFailureOf(
                [&] { readFreeTypeFace(bdf("ISO10646", "1", bareRow), "row.bdf", {}); }),
            "row.bdf: glyph 0 of 5 x 1 pixels holds no pixels");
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
  // 24 digits are 96 empty columns, then 0C is 00001100: columns 100 and 101. The 24 + 2 + 50 = 76
  // digits make the 38 bytes.
  const std::string narrow = std::string(24, '0') + "0C" + std::string(50, '0');
  // 2 + 72 digits cover columns 0 to 295, and 10 is 00010000, so its bit is column 299.
  const std::string spread = "80" + std::string(72, '0') + "10";
  const Face face = readFreeTypeFace(
      bdf("ISO10646", "1", glyph(0x41) + wide(0x42, narrow) + wide(0x43, spread)), "w.bdf", {});
  const Glyph& kept = *face.glyphOf(U'B');
  EXPECT_EQ(kept.size, (Size{2, 1}));
  EXPECT_EQ(kept.left, 100);
  EXPECT_EQ(kept.pixels, std::string("\1\1", 2));
  EXPECT_FALSE(kept.tooLarge);
  const Glyph& none = *face.glyphOf(U'C');
  // The pixels reach from the first column to the last, so no smaller box holds them: the glyph
  // stays in the face, marked, at its full size.
  EXPECT_TRUE(none.tooLarge);
  EXPECT_EQ(none.size, (Size{300, 1}));
}

TEST(FreeTypeFace, AWideGlyphCroppedToItsPixelsKeepsItsPlaceAndABlankOneIsNone) {
  // 300 columns of 4 rows, its top 10 rows above the baseline: only row 2 sets columns 100 and
  // 101, which stand 8 rows above the baseline.
  const std::string clear = std::string(76, '0');
  const std::string set = std::string(24, '0') + "0C" + std::string(50, '0');
  const auto wide = [](unsigned code, const std::string& rows) {
    return "STARTCHAR w\nENCODING " + std::to_string(code) +
           "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 300 4 0 7\nBITMAP\n" + rows + "ENDCHAR\n";
  };
  const std::string rows = clear + "\n" + clear + "\n" + set + "\n" + clear + "\n";
  const std::string blank = clear + "\n" + clear + "\n" + clear + "\n" + clear + "\n";
  const Face face = readFreeTypeFace(
      bdf("ISO10646", "1", glyph(0x41) + wide(0x42, rows) + wide(0x43, blank)), "w.bdf", {});
  const Glyph& kept = *face.glyphOf(U'B');
  EXPECT_EQ(kept.size, (Size{2, 1}));
  EXPECT_EQ(kept.left, 100);
  EXPECT_EQ(kept.top, 9);
  // Nothing set: a glyph that draws nothing, not one too large for any letter.
  const Glyph& none = *face.glyphOf(U'C');
  EXPECT_FALSE(none.tooLarge);
  EXPECT_TRUE(none.pixels.empty());
}

// The glyph count of an SFNT's 'maxp' table, read from its table directory.
std::size_t sfntGlyphCount(const std::string& font) {
  const auto at = [&](std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
      value = value << 8 | static_cast<unsigned char>(font.at(offset + i));
    }
    return value;
  };
  for (std::size_t table = 0; table < at(4, 2); ++table) {
    const std::size_t entry = 12 + 16 * table;
    if (font.substr(entry, 4) == "maxp") return at(at(entry + 8, 4) + 4, 2);
  }
  return 0;
}

TEST(FreeTypeFace, AnOpenTypeFontsOwnOrderBeginsWithItsFirstGlyph) {
  const std::string path = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  std::ifstream file(path, std::ios::binary);
  if (!file) GTEST_SKIP() << path << " is not installed (fonts-terminus-otb)";
  const std::string font((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  FaceRequest request;
  request.strike = Size{8, 16};
  const Face face = readFreeTypeFace(font, "t.otb", request);
  EXPECT_EQ(face.format, FaceFormat::openTypeBitmap);
  // Unlike a BDF or PCF font's, its glyph 0 is its own (.notdef), not one FreeType puts first.
  ASSERT_GT(sfntGlyphCount(font), 0u);
  EXPECT_EQ(face.ownGlyphs(), sfntGlyphCount(font));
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
  // A cell of 9 columns goes into a letter of 8, as the layout takes it.
  EXPECT_EQ(chosenStrike({{8, 14}, {9, 16}, {10, 16}}, request), 1u);
  request.letter = {16, 8};
  EXPECT_EQ(chosenStrike({{10, 20}, {6, 12}, {8, 16}}, request), 1u);  // the smallest of none
  request.strike = Size{10, 20};
  EXPECT_EQ(chosenStrike(strikes, request), 3u);
  request.strike = Size{7, 7};
  EXPECT_EQ(chosenStrike(strikes, request), std::nullopt);
}

}  // namespace
}  // namespace korvane::fonts
