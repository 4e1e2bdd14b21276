/*
 * Exercises readHexFace on small hex fonts built as strings, where a line holds a code point, a
 * colon and the digits of its rows. Glyphs that fit the cell of 8 x 16 go into the face; wide ones
 * are counted in a note or, when the request names characters, explained in leftOut. The expected
 * failures are gathered by failureOf, which reads the text under a fixed name.
 */
#include "toolkit/fonts/readers/hex_face.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

// Two digits make a row of 8 pixels, so 32 digits are 16 rows; the first four rows are blank.
const std::string letterA = "0000000018242442427E424242420000";
// Four digits a row for 16 columns, so 64 digits make 16 rows.
const std::string wideBox = std::string(64, 'F');

std::string failureOf(const std::string& content) {
  return testing::toolFailureOf([&] { readHexFace(content, "u.hex", {}); });
}

TEST(HexFace, EachLineIsAGlyphOfItsCodePointRowAfterRow) {
  const Face face =
      readHexFace("0041:" + letterA + "\r\n\n00e9:" + std::string(32, '0') + "\n", "u.hex", {});
  EXPECT_TRUE(face.byUnicode);
  EXPECT_EQ(face.cell, (Size{8, 16}));
  EXPECT_EQ(face.ascent, 14);
  ASSERT_NE(face.glyphOf(U'A'), nullptr);
  const Glyph& glyph = *face.glyphOf(U'A');
  EXPECT_EQ(glyph.size, (Size{8, 16}));
  EXPECT_EQ(glyph.top, face.ascent);
  std::string rows;
  for (std::size_t y = 0; y < 16; ++y) {
    for (std::size_t x = 0; x < 8; ++x) rows += glyph.isSet(x, y) ? '#' : '.';
  }
  // Skips the four blank rows of 8 pixels and takes rows 4 to 7, whose bytes are 18, 24, 24 and
  // 42: 0x18 is 00011000, hence ...##... first.
  EXPECT_EQ(rows.substr(32, 32), "...##.....#..#....#..#...#....#.");
  EXPECT_NE(face.glyphOf(U'\u00E9'), nullptr);
  EXPECT_TRUE(face.notes.empty());
}

TEST(HexFace, TheFirstGlyphOfACodePointHoldsAndOneWideGlyphIsCountedAsOne) {
  const std::string font =
      "0041:" + letterA + "\n0041:" + std::string(32, 'F') + "\n4E00:" + wideBox + "\n";
  const Face face = readHexFace(font, "u.hex", {});
  ASSERT_EQ(face.glyphs.size(), 1u);
  EXPECT_EQ(face.glyphOf(U'A'), &face.glyphs[0]);
  // The top row of letterA is blank and that of the second 0041 line is full, so eight clear
  // pixels prove that the first was kept.
  EXPECT_EQ(face.glyphs[0].pixels.substr(0, 8), std::string(8, '\0'));
  ASSERT_EQ(face.notes.size(), 1u);
  EXPECT_EQ(face.notes[0].text,
            "1 wide glyph (16 x 16) left out, wider than the font's cell of 8 x 16");
}

TEST(HexFace, WideGlyphsAreLeftOutAndCountedAndOnlyTheCharactersAskedForAreRead) {
  const std::string font =
      "0041:" + letterA + "\n0042:" + letterA + "\n4E00:" + wideBox + "\n4E01:" + wideBox + "\n";
  const Face all = readHexFace(font, "u.hex", {});
  EXPECT_EQ(all.glyphs.size(), 2u);
  ASSERT_EQ(all.notes.size(), 1u);
  EXPECT_EQ(all.notes[0].text,
            "2 wide glyphs (16 x 16) left out, wider than the font's cell of 8 x 16");
  EXPECT_TRUE(all.notes[0].leftOut);
  FaceRequest request;
  // Z is not in the font: it adds neither a glyph nor an entry in leftOut.
  request.characters = {U'B', U'\u4E00', U'Z'};
  const Face some = readHexFace(font, "u.hex", request);
  EXPECT_EQ(some.glyphs.size(), 1u);
  EXPECT_NE(some.glyphOf(U'B'), nullptr);
  EXPECT_EQ(some.glyphOf(U'A'), nullptr);
  // A wide glyph asked for is not counted: the layout names it unless another font gives it.
  EXPECT_TRUE(some.notes.empty());
  EXPECT_EQ(some.leftOut,
            (std::map<char32_t, std::string>{
                {U'\u4E00', "a wide glyph of 16 x 16, wider than the font's cell of 8 x 16"}}));
}

TEST(HexFace, ABadLineIsNamedWithAShortPrefixOfIt) {
  // The quote stops after 32 characters of the line: here the five of 0042: and 27 of its 30
  // digits.
  EXPECT_EQ(failureOf("0041:" + letterA + "\n0042:" + letterA.substr(2) + "\n"),
            "u.hex:2: '0042:00000018242442427E424242420'... is not a hex glyph: 32 "
            "hexadecimal digits "
            "(8 x 16 pixels) or 64 (16 x 16) follow the colon");
  // A line of 1 MiB must not end up whole in the message. The 46 characters compared below are 10
  // before the quoted text, its 32, and 4 after.
  const std::string huge(std::size_t{1} << 20, 'A');
  const std::string message = failureOf(huge);
  EXPECT_LT(message.size(), 200u);
  EXPECT_EQ(message.substr(0, 46), "u.hex:1: '" + std::string(32, 'A') + "'...");
  EXPECT_NE(failureOf("110000:" + letterA).find("beyond U+10FFFF"), std::string::npos);
  EXPECT_NE(failureOf("0041;" + letterA).find("then a colon"), std::string::npos);
  // 31 digits and a G have the right length, so the characters must be checked as well as their
  // count.
  EXPECT_NE(failureOf("0041:" + letterA.substr(1) + "G").find("follow the colon"),
            std::string::npos);
  // With blank lines alone no line is at fault, so the message has no line number.
  EXPECT_EQ(failureOf("\n\n"), "u.hex: a hex font without glyphs");
}

TEST(HexFace, ALastLineWithoutItsEndIsReadOnlyWhereNoCutCanHaveMadeIt) {
  // Cut after the 32nd digit of a wide glyph's line, it would read as a narrow glyph.
  const std::string cut = "0041:" + letterA + "\n0042:" + wideBox.substr(0, 32);
  EXPECT_EQ(failureOf(cut),
            "u.hex:2: '0042:FFFFFFFFFFFFFFFFFFFFFFFFFFF'... is not a hex glyph: the file ends "
            "inside it, after 32 digits that may be the first half of a wide glyph's 64; a whole "
            "line ends with a line feed");
  // 40 digits fit neither width, so the usual message holds, not the one about a cut file.
  EXPECT_NE(failureOf("0042:" + wideBox.substr(0, 40)).find("follow the colon"), std::string::npos);
  // Whole lines: ended, or the 64 digits of a wide glyph, which nothing longer cuts.
  EXPECT_NE(readHexFace(cut + "\n", "u.hex", {}).glyphOf(U'B'), nullptr);
  EXPECT_NE(readHexFace(cut + "\r\n", "u.hex", {}).glyphOf(U'B'), nullptr);
  // The wide glyph is accepted without a line feed, and the one note is the count of it as left
  // out.
  EXPECT_EQ(readHexFace("0041:" + letterA + "\n0042:" + wideBox, "u.hex", {}).notes.size(), 1u);
}

}  // namespace
}  // namespace korvane::fonts
