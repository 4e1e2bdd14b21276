#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/tool_failure_of.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/fonts/readers/freetype_face.h"

namespace korvane::fonts {
namespace {

// The test's outline font in one of its packings, or empty where fontTools made none.
std::string outlineFont(const std::string& extension) {
  const std::string directory = KORVANE_OUTLINE_FONTS;
  if (directory.empty()) return {};
  std::ifstream file(directory + "/korvane-test." + extension, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

#define NEED_OUTLINE_FONT(content) \
  if ((content).empty()) GTEST_SKIP() << "python3-fonttools is not installed: no outline font"

FaceRequest requestOf(std::vector<char32_t> characters) {
  FaceRequest request;
  request.letter = {8, 16};
  request.characters = std::move(characters);
  return request;
}

// The glyph of a character as its letter, drawn '#' and '.', rows joined by '/'.
std::string pictureOf(const Face& face, char32_t character) {
  const Placement placement = placementOf(face, 8, "t");
  const std::optional<std::string> letter = placedLetter(*face.glyphOf(character), placement);
  if (!letter) return "out of the letter";
  std::string text;
  for (std::size_t at = 0; at < letter->size(); at += 8) {
    if (at != 0) text += '/';
    for (std::size_t x = 0; x < 8; ++x) text += (*letter)[at + x] == '1' ? '#' : '.';
  }
  return text;
}

TEST(OutlineFace, EveryPackingIsRenderedAtTheLargestSizeWhereEveryGlyphFitsOnOneBaseline) {
  for (const std::string extension : {"ttf", "otf", "ttc", "woff", "woff2"}) {
    const std::string content = outlineFont(extension);
    NEED_OUTLINE_FONT(content);
    const Face face = readFreeTypeFace(content, "t." + extension,
                                       requestOf({U'H', U'|', U'A', 0x25A0, 0x2500, U'B'}));
    EXPECT_EQ(face.format, FaceFormat::openTypeOutline) << extension;
    EXPECT_EQ(face.cell, (Size{8, 16})) << extension;
    ASSERT_EQ(face.notes.size(), 1U) << extension;
    // The bar runs from the descender to the ascender, an em: 16 pixels fill the letter's 16
    // rows; the box line, wider than the advance, is drawn by rule and sizes nothing.
    EXPECT_EQ(face.notes[0].text, "rendered at 16 pixels, baseline 13 rows down") << extension;
    std::string bar;
    for (int row = 0; row < 16; ++row) bar += row == 0 ? "...##..." : "/...##...";
    EXPECT_EQ(pictureOf(face, U'|'), bar) << extension;
    // The H stands on the baseline, as FreeType renders it: its TrueType outline by the
    // auto-hinter, its CFF one by the CFF rasteriser.
    EXPECT_EQ(pictureOf(face, U'H'),
              extension == "otf"
                  ? "......../......../.#....#./.#....#./.#....#./.#....#./.#....#./.######./"
                    ".#....#./.#....#./.#....#./.#....#./.#....#./......../......../........"
                  : "......../......../.##...##/.##...##/.##...##/.##...##/.#######/.#######/"
                    ".##...##/.##...##/.##...##/.##...##/.##...##/......../......../........")
        << extension;
    // A character the font lacks is never its .notdef box.
    EXPECT_EQ(face.glyphOf(U'B'), nullptr) << extension;
  }
}

TEST(OutlineFace, AGivenSizeIsRenderedAndWhatReachesOutOfTheLetterIsLeftToTheLayout) {
  const std::string content = outlineFont("ttf");
  NEED_OUTLINE_FONT(content);
  FaceRequest request = requestOf({U'H', U'|'});
  request.pixels = 10;
  const Face small = readFreeTypeFace(content, "t.ttf", request);
  EXPECT_EQ(small.notes[0].text.substr(0, 22), "rendered at 10 pixels,");
  EXPECT_NE(pictureOf(small, U'H'), "out of the letter");
  request.pixels = 1;
  EXPECT_EQ(readFreeTypeFace(content, "t.ttf", request).notes[0].text.substr(0, 21),
            "rendered at 1 pixel, ");
  // One pixel more than the largest that fits: the bar no longer does.
  request.pixels = 17;
  EXPECT_EQ(pictureOf(readFreeTypeFace(content, "t.ttf", request), U'|'), "out of the letter");
}

TEST(OutlineFace, ACollectionGivesTheFontTheRequestNamesItsFirstByDefault) {
  const std::string content = outlineFont("ttc");
  NEED_OUTLINE_FONT(content);
  FaceRequest request = requestOf({U'H'});
  // The collection holds the TrueType font, then the CFF one, whose H has stems of one pixel.
  const std::string cffH = pictureOf(readFreeTypeFace(outlineFont("otf"), "t.otf", request), U'H');
  EXPECT_NE(pictureOf(readFreeTypeFace(content, "t.ttc", request), U'H'), cffH);
  request.face = 1;
  EXPECT_EQ(pictureOf(readFreeTypeFace(content, "t.ttc", request), U'H'), cffH);
  request.face = 2;
  EXPECT_EQ(testing::toolFailureOf([&] { readFreeTypeFace(content, "t.ttc", request); }),
            "t.ttc: no font 2: the file holds 2 (0 to 1)");
}

TEST(OutlineFace, TheOptionsOfStrikesAndOutlinesAreRefusedWhereTheFontHasNone) {
  const std::string content = outlineFont("ttf");
  NEED_OUTLINE_FONT(content);
  FaceRequest request = requestOf({U'H'});
  request.strike = Size{8, 16};
  EXPECT_EQ(testing::toolFailureOf([&] { readFreeTypeFace(content, "t.ttf", request); }),
            "t.ttf: an outline font has no strikes for --size to name; --pixels gives its size");
  const std::string bdf =
      "STARTFONT 2.1\nFONT -t-f-m-r-n--16-160-75-75-c-80-ISO10646-1\nSIZE 16 75 75\n"
      "FONTBOUNDINGBOX 8 16 0 -4\nSTARTPROPERTIES 2\nFONT_ASCENT 12\nFONT_DESCENT 4\n"
      "ENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
      "BBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n";
  request = requestOf({U'A'});
  request.outlines = true;
  EXPECT_EQ(testing::toolFailureOf([&] { readFreeTypeFace(bdf, "t.bdf", request); }),
            "t.bdf: a font of bitmap strikes only, without outlines to render");
}

}  // namespace
}  // namespace korvane::fonts
