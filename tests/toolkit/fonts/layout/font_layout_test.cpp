/*
 * Tests the way from a font's glyphs to finished letters. placementOf centres the font's cell in
 * the letter and fixes the baseline row, placedLetter puts one glyph on that baseline, and
 * layOutByCodePage or layOutInOrder does so for a whole set, the former by character through a
 * list of fonts, the latter by glyph number in one font. Whatever cannot be given ends as an empty
 * letter with an entry in missing or notes, or as a refusal whose text is checked word for word.
 * The faces are built by hand from full boxes, so expected letters can be worked out from sizes
 * and offsets.
 */
#include "toolkit/fonts/layout/font_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tool_failure_of.h"
#include "toolkit/fonts/layout/drawn_lines.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/fonts/layout/look_alikes.h"

namespace korvane::fonts {
namespace {

// A face of one strike whose glyphs are full boxes of their size, one for each character.
Face boxFace(Size cell, int ascent, const std::vector<std::pair<char32_t, Glyph>>& glyphs) {
  // A glyph's index is the number of glyphs before it is added, which keeps the character map and
  // the glyph list in step. The cell is the one strike listed, so a test about choosing among
  // strikes has to replace that list.
  Face face;
  face.cell = cell;
  face.strikes = {cell};
  face.ascent = ascent;
  face.byUnicode = true;
  for (const auto& [character, glyph] : glyphs) {
    face.characters.emplace(character, face.glyphs.size());
    face.glyphs.push_back(glyph);
  }
  return face;
}

// A glyph's pixels are bytes of value 0 or 1, unlike a finished letter's characters '0' and '1'.
// top counts rows from the baseline up to the glyph's upper edge, so its first row is the baseline
// minus top: on baseline 14, a top of 14 begins at row 0 and a top of 0 at row 14.
Glyph box(Size size, int left, int top) {
  return {size, left, top, std::string(size.width * size.height, '\1')};
}

// A letter drawn row by row as '#' and '.', a row a line.
std::string drawn(const std::string& letter, std::size_t width) {
  std::string text;
  for (std::size_t at = 0; at < letter.size(); at += width) {
    for (std::size_t x = 0; x < width; ++x) text += letter[at + x] == '1' ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(LetterPlacement, TheCellIsCentredInTheRowsItsOddSpareRowBelowEachGlyphOnTheBaseline) {
  // A cell of 6 x 13, 10 rows above the baseline: one spare row above it, two below.
  const Face face = boxFace({6, 13}, 10, {});
  // 13 rows in 16 leave 3 spare, one above the cell and two below, and the 10 rows over the
  // baseline follow: 1 + 10 = 11.
  const Placement placement = placementOf(face, 8, "f");
  EXPECT_EQ(placement.baseline, 11);
  // A glyph of 2 x 3 at column 1 whose top is 2 rows above the baseline, and one that hangs
  // 2 rows below it.
  EXPECT_EQ(drawn(*placedLetter(box({2, 3}, 1, 2), placement), 8),
            "........\n........\n........\n........\n........\n........\n........\n"
            "........\n........\n.##.....\n.##.....\n.##.....\n........\n........\n"
            "........\n........\n");
  // A drawn row takes 9 characters with its newline, so the text from 9 * 11 on begins at row 11,
  // the baseline, where a top of 0 puts the glyph's first row.
  EXPECT_EQ(drawn(*placedLetter(box({3, 2}, 5, 0), placement), 8).substr(9 * 11),
            ".....###\n.....###\n........\n........\n........\n");
  // Outside the letter: a column past its right edge, a row below its last.
  EXPECT_EQ(placedLetter(box({3, 2}, 6, 0), placement), std::nullopt);
  // Baseline 11 minus a top of -5 is row 16, while the last row is 15.
  EXPECT_EQ(placedLetter(box({1, 1}, 0, -5), placement), std::nullopt);
  EXPECT_EQ(placedLetter(box({1, 1}, -1, 0), placement), std::nullopt);
  // A blank column outside counts for nothing.
  Glyph blankEdge = box({9, 1}, 0, 1);
  // Pixel 8 is the column that falls outside. Clearing it shows that set pixels decide whether a
  // glyph fits, not the size of its box.
  blankEdge.pixels[8] = 0;
  EXPECT_NE(placedLetter(blankEdge, placement), std::nullopt);
}

TEST(LetterPlacement, WideLettersTakeTheCellTheSameWayAndACellTooLargeIsRefused) {
  // Letters keep 128 pixels at each width: 8 x 16, 16 x 8 or 32 x 4. A cell of 6 rows in 8 has one
  // spare row above it, so an ascent of 5 gives baseline 6. A cell of 4 rows in 4 has none, and
  // the ascent of 3 is the baseline itself.
  const Placement wide = placementOf(boxFace({12, 6}, 5, {}), 16, "f");
  EXPECT_EQ(wide.letter, (Size{16, 8}));
  EXPECT_EQ(wide.baseline, 6);
  EXPECT_EQ(placementOf(boxFace({32, 4}, 3, {}), 32, "f").baseline, 3);
  EXPECT_EQ(testing::toolFailureOf([] {
              placementOf(boxFace({8, 17}, 14, {}), 8, "big.bdf");
            }),
            "big.bdf: a cell of 8 x 17, which a letter of 8 x 16 does not hold, and the font has "
            "no other size: a smaller font is needed");
  // The advice depends on what else would hold the cell. One of 8 x 16 fails at width 16 but fits
  // the letter of 8 x 16, so the message says to leave out --width; one of 10 x 16, below, fits
  // neither.
  EXPECT_EQ(testing::toolFailureOf([] {
              placementOf(boxFace({8, 16}, 14, {}), 16, "f");
            }),
            "f: a cell of 8 x 16, which a letter of 16 x 8 does not hold; without --width, "
            "letters of 8 x 16 hold it");
  EXPECT_EQ(testing::toolFailureOf([] {
              placementOf(boxFace({10, 16}, 14, {}), 8, "f");
            }),
            "f: a cell of 10 x 16, which a letter of 8 x 16 does not hold, and the font has no "
            "other size: a smaller font is needed");
  // placementOf is given no code page, so it can do no more than flag the extra column. Whether a
  // glyph in use sets it is settled during layout, which then refuses the font or notes the
  // dropped column.
  EXPECT_TRUE(placementOf(boxFace({9, 16}, 14, {}), 8, "f").ninthColumnDropped);
  EXPECT_EQ(testing::toolFailureOf([] {
              placementOf(boxFace({9, 16}, 14, {}), 16, "f");
            }),
            "f: a cell of 9 x 16, which a letter of 16 x 8 does not hold; without --width, "
            "letters of 8 x 16 hold it");
  // A font of several strikes: the one that fits, for --size, or that none does.
  Face strikes = boxFace({12, 24}, 20, {});
  // Both 6 x 12 and 8 x 13 fit a letter of 8 x 16, and the advice names the larger.
  strikes.strikes = {{6, 12}, {8, 13}, {12, 24}};
  EXPECT_EQ(testing::toolFailureOf([&strikes] { placementOf(strikes, 8, "f.otb"); }),
            "f.otb: a cell of 12 x 24, which a letter of 8 x 16 does not hold; --size 8x13 takes "
            "its strike that fits");
  // A strike that the width chosen without --width fits, where the width asked fits none.
  strikes.strikes = {{6, 12}, {8, 16}, {12, 24}};
  EXPECT_EQ(testing::toolFailureOf([&strikes] { placementOf(strikes, 16, "f.otb"); }),
            "f.otb: a cell of 12 x 24, which a letter of 16 x 8 does not hold; without --width, "
            "--size 8x16 takes its strike that fits, in letters of 8 x 16");
  strikes.strikes = {{10, 20}, {12, 24}};
  EXPECT_EQ(testing::toolFailureOf([&strikes] { placementOf(strikes, 8, "f.otb"); }),
            "f.otb: a cell of 12 x 24, which a letter of 8 x 16 does not hold, nor any of its "
            "strikes (10x20, 12x24): a smaller font is needed");
}

// A byte not listed here stands for no character: its letter is empty and goes unreported. That
// differs from a byte whose character no font has, which is listed as missing.
CodePage pageOf(std::initializer_list<std::pair<std::size_t, char32_t>> bytes) {
  CodePage page;
  page.name = "TEST";
  for (const auto& [byte, character] : bytes) page.characters[byte] = character;
  return page;
}

TEST(FontLayout, EachByteTakesTheGlyphOfTheFirstFontThatHasItsCharacter) {
  const Glyph full = box({8, 16}, 0, 14);
  const Glyph low = box({8, 2}, 0, 0);
  // Both fonts have A, drawn differently, so the letter tells whose glyph was taken. low has two
  // rows from the baseline down, rows 14 and 15, which makes the 112 zeros and 16 ones expected of
  // é, found in the second font.
  const std::vector<NamedFace> faces = {
      {"first", boxFace({8, 16}, 14, {{U'A', full}})},
      {"second", boxFace({8, 16}, 14, {{U'A', low}, {U'\u00E9', low}})}};
  const CodePage page = pageOf(
      {{0x00, 0}, {0x01, 1}, {0x41, U'A'}, {0x82, U'\u00E9'}, {0x83, U'\u00E2'}, {0x9B, 0x9B}});
  const LaidOutLetters laid = layOutByCodePage(faces, page, 8);
  ASSERT_EQ(laid.letters.size(), 256u);
  EXPECT_EQ(laid.letters[0x41], std::string(128, '1'));
  EXPECT_EQ(laid.letters[0x82], std::string(112, '0') + std::string(16, '1'));
  EXPECT_EQ(laid.letters[0x83], std::string(128, '0'));
  EXPECT_EQ(laid.letters[0x42], std::string(128, '0'));
  EXPECT_EQ(laid.characters[0x82], U'\u00E9');
  EXPECT_EQ(laid.characters[0x42], std::nullopt);
  // Control codes that no font draws are empty letters, not missing characters.
  ASSERT_EQ(laid.missing.size(), 1u);
  EXPECT_EQ(laid.missing[0].byte, 0x83u);
  EXPECT_EQ(laid.missing[0].character, U'\u00E2');
  EXPECT_TRUE(laid.notes.empty());
}

TEST(FontLayout, AByteOfSeveralCodePointsIsAnEmptyLetterANoteNames) {
  // The font does have U+0BB8, the first of the four code points, so the empty letter shows that a
  // part is not drawn for the whole.
  const std::vector<NamedFace> faces = {
      {"tamil.bdf", boxFace({8, 16}, 14, {{U'\u0BB8', box({8, 16}, 0, 14)}})}};
  CodePage page = pageOf({{0x41, U'A'}});
  page.sequences.emplace(0x82, U"\u0BB8\u0BCD\u0BB0\u0BC0");
  const LaidOutLetters laid = layOutByCodePage(faces, page, 8);
  EXPECT_EQ(laid.letters[0x82], std::string(128, '0'));
  ASSERT_EQ(laid.notes.size(), 1u);
  EXPECT_EQ(laid.notes[0].file, "");
  EXPECT_EQ(laid.notes[0].text,
            "byte 0x82 of TEST stands for U+0BB8 U+0BCD U+0BB0 U+0BC0 together, which one letter "
            "cannot draw: its letter left empty");
  EXPECT_TRUE(laid.notes[0].leftOut);
}

TEST(FontLayout, AGlyphOutOfTheLetterIsLeftOutAndNamedAndAFontWithoutAMapRefused) {
  // é would begin at row 14 - 17 = -3, and the glyph of U+0000 is 16 columns wide in a letter of
  // 8. The font has both characters, so they go to notes and not to missing. The notes follow the
  // order of the bytes, 0x00 first, though the face lists é first.
  const std::vector<NamedFace> reaching = {
      {"f.bdf",
       boxFace({8, 16}, 14, {{U'\u00E9', box({8, 3}, 0, 17)}, {U'\0', box({16, 16}, 0, 14)}})}};
  const LaidOutLetters laid = layOutByCodePage(reaching, pageOf({{0x00, 0}, {0x82, 0xE9}}), 8);
  EXPECT_EQ(laid.letters[0x82], std::string(128, '0'));
  EXPECT_EQ(laid.letters[0x00], std::string(128, '0'));
  EXPECT_TRUE(laid.missing.empty());
  ASSERT_EQ(laid.notes.size(), 2u);
  EXPECT_EQ(laid.notes[0].text,
            "the glyph of U+0000, byte 0x00 (16 x 16 at column 0, 14 rows above the baseline) "
            "reaches out of the letter of 8 x 16: left out");
  EXPECT_TRUE(laid.notes[0].leftOut);  // a control code's glyph as much as any other's
  EXPECT_EQ(laid.notes[1].text,
            "the glyph of U+00E9 \xC3\xA9, byte 0x82 (8 x 3 at column 0, 17 rows above "
            "the baseline) reaches out of the letter of 8 x 16: left out");
  EXPECT_TRUE(laid.notes[1].leftOut);
  std::vector<NamedFace> ordered = {{"f.psf", boxFace({8, 16}, 16, {})}};
  // With no map from characters to glyphs there is nothing to look a byte up by, so the font is
  // refused outright; layOutInOrder takes such a face.
  ordered[0].face.byUnicode = false;
  ordered[0].face.format = FaceFormat::psf2;
  EXPECT_EQ(testing::toolFailureOf([&] { layOutByCodePage(ordered, pageOf({}), 8); }),
            "f.psf: a PSF2 font without a Unicode table keeps its own order; --code-page lays "
            "out by character");
}

TEST(FontLayout, AGlyphOfNoUseIsAskedOfTheNextFontAndNamedOnlyWhenNoneGivesIt) {
  const Glyph full = box({8, 16}, 0, 14);
  Glyph huge = box({300, 1}, 0, 14);
  // A glyph flagged tooLarge keeps its size but has no pixels, so the flag has to be heeded before
  // its pixels are read.
  huge.pixels.clear();
  huge.tooLarge = true;
  const std::string reachesOut =
      "the glyph of U+0041 A, byte 0x41 (8 x 3 at column 0, 17 rows above the baseline) reaches "
      "out of the letter of 8 x 16: left out";
  struct Case {
    const char* what;
    Face first;
    bool secondGives;
    std::string note;  // of "first", where no font gives the letter
  };
  // leftOut holds the reason why a character has no glyph. This face has no glyphs at all, yet A
  // is not reported missing, because the reason is known and becomes the note.
  Face leftOut = boxFace({8, 16}, 14, {});
  leftOut.leftOut.emplace(U'A', "wider than the font's cell");
  const Case cases[] = {
      {"reaching out", boxFace({8, 16}, 14, {{U'A', box({8, 3}, 0, 17)}}), true, ""},
      {"too large", boxFace({8, 16}, 14, {{U'A', huge}}), true, ""},
      {"left out by its reader", leftOut, true, ""},
      {"reaching out in every font", boxFace({8, 16}, 14, {{U'A', box({8, 3}, 0, 17)}}), false,
       reachesOut},
      {"left out, none gives it", leftOut, false,
       "the glyph of U+0041 A, byte 0x41, wider than the font's cell: left out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Face second = boxFace({8, 16}, 14, {});
    if (c.secondGives) {
      second = boxFace({8, 16}, 14, {{U'A', full}});
    } else {
      // Of no use in the second font too: the first font's why is said.
      second = boxFace({8, 16}, 14, {{U'A', box({2, 2}, 7, 1)}});
    }
    const LaidOutLetters laid =
        layOutByCodePage({{"first", c.first}, {"second", second}}, pageOf({{0x41, U'A'}}), 8);
    EXPECT_TRUE(laid.missing.empty());
    if (c.secondGives) {
      EXPECT_EQ(laid.letters[0x41], std::string(128, '1'));
      EXPECT_TRUE(laid.notes.empty());
    } else {
      EXPECT_EQ(laid.letters[0x41], std::string(128, '0'));
      ASSERT_EQ(laid.notes.size(), 1u);
      EXPECT_EQ(laid.notes[0].file, "first");
      EXPECT_EQ(laid.notes[0].text, c.note);
      EXPECT_TRUE(laid.notes[0].leftOut);
    }
  }
}

// What fills a letter beyond the font's own glyphs, and what --exact and --own-lines keep.
TEST(FontLayout, LettersTheFontsLackAreFilledAndNamedUnlessExact) {
  const Glyph full = box({8, 16}, 0, 14);
  const Glyph bar = box({8, 1}, 0, 3);
  const Glyph dot = box({1, 1}, 3, 12);
  // The face below has U+0000, A, s, the acute and ─. That leaves А to a look-alike, ś to
  // composing and ┼ to drawing, while Д can be had in none of these ways and must be reported
  // missing.
  const CodePage page = pageOf({{0x00, 0},
                                {0x41, U'A'},
                                {0x73, U's'},
                                {0xB0, U'\u0410'},
                                {0xB6, U'\u015B'},
                                {0xC4, U'\u2500'},
                                {0xC5, U'\u253C'},
                                {0xD0, U'\u0414'}});
  const LookAlikes lookAlikes({});
  const std::string drawnAcross = *drawnLetter(U'\u2500', {8, 16});
  const std::string drawnCross = *drawnLetter(U'\u253C', {8, 16});
  struct Case {
    std::string name;
    FaceFormat format;
    Filling filling;
    bool blankZero;
    bool ownAcross;  // the font's own ─, else the drawn one
    bool filled;     // А from A and ś composed
  };
  // The values of a filling are exact, own lines and the look-alikes. An outline font's ─ gives
  // way to the drawn one unless own lines are asked for, while a bitmap font keeps its own without
  // asking. With exact the gaps stay gaps, and byte 0x00 shows the font's glyph for U+0000, which
  // the other cases leave blank.
  const std::vector<Case> cases = {
      {"a bitmap font", FaceFormat::bdf, {false, false, &lookAlikes}, true, true, true},
      {"an outline font",
       FaceFormat::openTypeOutline,
       {false, false, &lookAlikes},
       true,
       false,
       true},
      {"its own lines", FaceFormat::openTypeOutline, {false, true, &lookAlikes}, true, true, true},
      {"exact", FaceFormat::openTypeOutline, {true, false, &lookAlikes}, false, true, false},
  };
  for (const Case& c : cases) {
    std::vector<NamedFace> faces = {
        {"f",
         boxFace({8, 16}, 14,
                 {{U'\0', full}, {U'A', full}, {U's', bar}, {U'\u00B4', dot}, {U'\u2500', bar}})}};
    faces[0].face.format = c.format;
    const LaidOutLetters laid = layOutByCodePage(faces, page, 8, c.filling);
    EXPECT_EQ(laid.letters[0x00], c.blankZero ? std::string(128, '0') : std::string(128, '1'))
        << c.name;
    // The font's own ─ is bar, on row 14 - 3 = 11, while the drawn one lies on row 7, so comparing
    // letters tells which was used.
    EXPECT_EQ(laid.letters[0xC4] == drawnAcross, !c.ownAcross) << c.name;
    // ┼, which the font lacks, is drawn unless the font's own glyphs alone are asked for.
    EXPECT_EQ(laid.letters[0xC5] == drawnCross, !c.filling.exact) << c.name;
    EXPECT_EQ(laid.letters[0xB0] == laid.letters[0x41], c.filled) << c.name;
    std::string composed = laid.letters[0x73];
    // s is the bar on row 11 and row 10 has to stay clear, so the dot lands on row 9 and keeps its
    // column 3.
    composed[8 * 9 + 3] = '1';  // the acute lowered from row 2 to a clear row above the bar
    EXPECT_EQ(laid.letters[0xB6] == composed, c.filled) << c.name;
    std::vector<std::string> notes;
    for (const LayoutNote& note : laid.notes) notes.push_back(note.text);
    std::vector<std::size_t> missing;
    for (const MissingCharacter& character : laid.missing) missing.push_back(character.byte);
    if (c.filled) {
      std::vector<std::string> expected = {"0xB0 \u0410 U+0410 from A U+0041",
                                           "0xB6 \u015B U+015B composed of s U+0073 and \u00B4 "
                                           "U+00B4"};
      // Drawn letters share one note, in which neighbouring bytes are joined into a range: 0xC4
      // and 0xC5 become 0xC4-0xC5.
      expected.push_back(c.ownAcross ? "1 line graphic drawn by rule, to join: 0xC5"
                                     : "2 line graphics drawn by rule, to join: 0xC4-0xC5");
      EXPECT_EQ(notes, expected) << c.name;
      EXPECT_EQ(missing, std::vector<std::size_t>{0xD0}) << c.name;
    } else {
      EXPECT_TRUE(notes.empty()) << c.name;
      // Д was missing in the filled cases too; the other three are the characters that filling had
      // supplied.
      EXPECT_EQ(missing, (std::vector<std::size_t>{0xB0, 0xB6, 0xC5, 0xD0})) << c.name;
    }
  }
}

// A glyph a font has that reaches out of the letter is left out and named, not replaced.
TEST(FontLayout, AGlyphOutOfTheLetterIsNamedNotFilledFromALookAlike) {
  const LookAlikes lookAlikes({});
  // А has a glyph of its own, 9 columns wide in a letter of 8. A is there to be copied, so an
  // empty letter proves that it was not.
  const std::vector<NamedFace> faces = {
      {"f", boxFace({8, 16}, 14, {{U'A', box({8, 16}, 0, 14)}, {U'\u0410', box({9, 1}, 0, 0)}})}};
  const LaidOutLetters laid = layOutByCodePage(faces, pageOf({{0x41, U'A'}, {0xB0, U'\u0410'}}), 8,
                                               {false, false, &lookAlikes});
  EXPECT_EQ(laid.letters[0xB0], std::string(128, '0'));
  ASSERT_EQ(laid.notes.size(), 1u);
  EXPECT_TRUE(laid.notes[0].text.ends_with("reaches out of the letter of 8 x 16: left out"));
}

TEST(FontLayout, ANinthColumnClearInEveryGlyphUsedIsLeftOutAndSaid) {
  Glyph clear = box({9, 16}, 0, 12);
  // Index y * 9 + 8 is the last of the 9 columns in row y.
  for (std::size_t y = 0; y < 16; ++y) clear.pixels[y * 9 + 8] = 0;
  const std::vector<NamedFace> faces = {
      {"vga.bdf", boxFace({9, 16}, 12, {{U'A', clear}, {U'B', box({9, 16}, 0, 12)}})}};
  // B sets the 9th column, but this page does not use B, so the cell is accepted. The same font is
  // refused below for a page that does.
  const LaidOutLetters laid = layOutByCodePage(faces, pageOf({{0x41, U'A'}}), 8);
  EXPECT_EQ(laid.letters[0x41], std::string(128, '1'));
  ASSERT_EQ(laid.notes.size(), 1u);
  EXPECT_EQ(laid.notes[0].text,
            "the cell of 9 x 16 taken without its 9th column, clear in every glyph used");
  EXPECT_FALSE(laid.notes[0].leftOut);
  EXPECT_EQ(testing::toolFailureOf([&] {
              layOutByCodePage(faces, pageOf({{0x42, U'B'}}), 8);
            }),
            "vga.bdf: a cell of 9 x 16 whose 9th column the glyph of U+0042 B, byte 0x42 sets; "
            "a letter of 8 x 16 does not hold it");
  // In its own order the glyph is named by its number.
  EXPECT_EQ(testing::toolFailureOf([&] { layOutInOrder(faces[0], 0, 8); }),
            "vga.bdf: a cell of 9 x 16 whose 9th column glyph 1 sets; a letter of 8 x 16 does "
            "not hold it");
}

TEST(FontLayout, InItsOwnOrderAFontGivesUpTo256GlyphsFromTheFirstAsked) {
  // The ascent is the cell's full height. With four spare rows above, the baseline is 4 + 8 = 12,
  // and a top of 8 starts a glyph at row 4.
  NamedFace named{"f.psf", boxFace({8, 8}, 8, {})};
  named.face.byUnicode = false;
  for (std::size_t i = 0; i < 300; ++i) named.face.glyphs.push_back(box({8, 8}, 0, 8));
  const LaidOutLetters all = layOutInOrder(named, 0, 8);
  EXPECT_EQ(all.letters.size(), 256u);
  // The cell of 8 rows centred in 16: four spare rows above it.
  EXPECT_EQ(all.letters[0], std::string(32, '0') + std::string(64, '1') + std::string(32, '0'));
  ASSERT_EQ(all.notes.size(), 1u);
  EXPECT_EQ(all.notes[0].text,
            "glyphs 256 to 299 left out, beyond the 256 letters; --first 256 takes them");
  EXPECT_TRUE(all.notes[0].leftOut);
  // 300 - 256 leaves 44 glyphs, and the result is that long: it is not filled up to 256 letters as
  // a layout by code page is.
  const LaidOutLetters rest = layOutInOrder(named, 256, 8);
  EXPECT_EQ(rest.letters.size(), 44u);
  EXPECT_TRUE(rest.notes.empty());
  // Glyphs are numbered from 0, so 299 is the last and 300 the lowest number that must be refused.
  EXPECT_EQ(testing::toolFailureOf([&] { layOutInOrder(named, 300, 8); }),
            "f.psf: no glyph 300: the font holds 300 glyphs");
}

}  // namespace
}  // namespace korvane::fonts
