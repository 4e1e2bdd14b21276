/*
 * Checks the path from fonts of several kinds to one set of letters: `lettersOfFaces` reads the
 * named contents, places their glyphs by a code page or in the font's own order, and records what
 * it could not place. `notesText` then turns that record into the lines a user sees, and
 * `leavesSomethingOut` tells whether anything was lost. Most cases build small fonts in memory
 * whose rows are easy to tell apart. The expected letters are spelled out as text, a "0" or "1"
 * for each pixel.
 */
#include "toolkit/fonts/face_letters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "conversion/font_layouts.h"
#include "support/font_builders.h"
#include "support/runs/whole_run.h"
#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

using testing::toolFailureOf;

// A hex font of "A" (rows 0x41) and "é" (rows 0xE9), a PSF2 font of 2 glyphs of 8 x 16 without
// a Unicode table, and a BDF font whose cell of 12 x 6 fits only a letter of 16 x 8.
const std::string hexFont =
    "0041:" + std::string(32, '4').replace(1, 1, "1") + "\n00E9:" + std::string(32, 'E') + "\n";

// Sixteen equal rows, a letter 8 pixels wide: one byte is one row.
std::string rowsOf(char byte) { return std::string(16, byte); }

// Two glyphs of 16 bytes with different rows, so a test can tell by its pixels which one a letter
// came from.
std::string psf2Font() { return testing::psf2Font(rowsOf('\x81') + rowsOf('\x18'), 2, 8, 16); }

// Twelve pixels take two bytes a row, the last four bits being padding: FFF0 is a row fully set.
const std::string wideBdf =
    testing::bdfOf(testing::bdfGlyph(65, "12 6 0 0", "FFF0\nFFF0\nFFF0\nFFF0\nFFF0\nFFF0\n", 12),
                   {.width = 12, .height = 6, .descent = 0});

NamedContent named(std::string name, std::string bytes, FileKind kind) {
  return {std::move(name), {std::move(bytes), kind}};
}

// Everything but the code page keeps its default, so a test of the page alone is not swayed by
// rendering options.
LetterOptions byPage(std::string codePage) {
  LetterOptions options;
  options.codePage = std::move(codePage);
  return options;
}

// Letter N's pixel characters: a row of 8 from its byte.
std::string letterOf(const std::string& rows) {
  std::string letter;
  // The highest bit is the leftmost pixel: 0x41 becomes "01000001". Sixteen rows make the 128
  // characters of a letter of 8 x 16.
  for (const char row : rows) {
    for (int bit = 7; bit >= 0; --bit)
      letter += (static_cast<unsigned char>(row) >> bit & 1) ? '1' : '0';
  }
  return letter;
}

TEST(FaceLetters, AFontReadByUnicodeIsLaidOutByTheCodePageNamedElseByCp437WithANote) {
  // No code page is named, so CP437 is chosen. It has "é" at 0x82, where ISO-8859-1 below has it
  // at 0xE9, and the same glyph must move with the page.
  const FaceLetters cp437 = lettersOfFaces({named("u.hex", hexFont, FileKind::hex)}, {});
  // The header begins with "KORVANE" and the letters' width and height, and fills the layout's.
  EXPECT_TRUE(cp437.header.starts_with("KORVANE\x08\x10")) << cp437.header;
  EXPECT_EQ(cp437.header.size(), layout::headerLength);
  EXPECT_EQ(cp437.codePage, "CP437");
  // The page sets the count of letters, not the font: two glyphs still give 256. The check is an
  // assertion because the lines after it index the letters.
  ASSERT_EQ(cp437.laid.letters.size(), 256u);
  // The font's digits begin "4144", so the first row is 0x41 and the other fifteen are 0x44. A
  // first row unlike the rest shows a letter turned upside down or shifted.
  EXPECT_EQ(cp437.laid.letters[0x41], letterOf('\x41' + std::string(15, '\x44')));
  EXPECT_EQ(cp437.laid.letters[0x82], letterOf(rowsOf('\xEE')));
  EXPECT_EQ(cp437.laid.letters[0x42], std::string(128, '0'));
  EXPECT_EQ(cp437.laid.characters[0x82], U'\u00E9');
  // The order of the notes is part of the check: what was drawn, which page was chosen, what is
  // missing. 0xB0 to 0xDF is 0xDF - 0xB0 + 1 = 48 bytes. The list of missing characters runs on,
  // so the text is compared by its beginning.
  const std::string notes = notesText(cp437, "korvane-pfn: ", "u.hex");
  // The line graphics it lacks are drawn, and named.
  EXPECT_TRUE(notes.starts_with(
      "korvane-pfn: u.hex: 48 line graphics drawn by rule, to join: 0xB0-0xDF\n"
      "korvane-pfn: u.hex: laid out as CP437, the PC's own code page; --code-page names "
      "another\n"
      "korvane-pfn: u.hex: 205 characters of CP437 in none of the fonts, their letters left "
      "empty:\n"
      "  0x01 U+263A \u263A\n"))
      << notes;
  EXPECT_TRUE(leavesSomethingOut(cp437));

  // A page the user named needs no note that it was chosen, so "laid out as" must be gone.
  const FaceLetters latin =
      lettersOfFaces({named("u.hex", hexFont, FileKind::hex)}, byPage("ISO-8859-1"));
  EXPECT_EQ(latin.codePage, "ISO-8859-1");
  EXPECT_EQ(latin.laid.letters[0xE9], letterOf(rowsOf('\xEE')));
  EXPECT_EQ(notesText(latin, "", "u.hex").find("laid out as"), std::string::npos);
}

TEST(FaceLetters, MergedFontsTakeEachCharacterFromTheFirstThatHasItAndSayOnlyWhatNoneGives) {
  // The second font draws "A" wide and "B" narrow: its wide "A" leaves nothing out, since the
  // first font gives "A"; its wide "C" does, and no font gives "C".
  const std::string second = "0041:" + std::string(64, 'F') + "\n0042:" + std::string(32, '2') +
                             "\n0043:" + std::string(64, 'F') + "\n";
  // Width follows from the digits: 64 are 32 bytes over 16 rows, a glyph 16 wide, and 32 digits
  // are one 8 wide. "A" is in both fonts and must come from the first, "B" comes from the second,
  // and "C" does not fit the cell of 8 x 16.
  const FaceLetters merged = lettersOfFaces(
      {named("u.hex", hexFont, FileKind::hex), named("w.hex", second, FileKind::hex)},
      byPage("ASCII"));
  EXPECT_EQ(merged.laid.letters[0x41], letterOf('\x41' + std::string(15, '\x44')));
  EXPECT_EQ(merged.laid.letters[0x42], letterOf(rowsOf('\x22')));
  // The glyph left out is reported under the name of the font that holds it, while the missing
  // characters go under the name of the whole merge.
  const std::string notes = notesText(merged, "", "u.hex+w.hex");
  EXPECT_TRUE(notes.starts_with(
      "w.hex: the glyph of U+0043 C, byte 0x43, a wide glyph of 16 x 16, wider than the font's "
      "cell of 8 x 16: left out\n"
      "u.hex+w.hex: 92 characters of ASCII in none of the fonts"))
      << notes;
  EXPECT_TRUE(leavesSomethingOut(merged));
  // A font that gives "C" after them leaves nothing of it out.
  const FaceLetters whole =
      lettersOfFaces({named("u.hex", hexFont, FileKind::hex), named("w.hex", second, FileKind::hex),
                      named("c.hex", "0043:" + std::string(32, '3') + "\n", FileKind::hex)},
                     byPage("ASCII"));
  // What a font leaves out can be judged only once the later fonts have been read: the narrow "C"
  // of the third makes the note on the second's wide one go away.
  EXPECT_EQ(whole.laid.letters[0x43], letterOf(rowsOf('\x33')));
  EXPECT_EQ(notesText(whole, "", "all").find("U+0043"), std::string::npos);
}

TEST(FaceLetters, TheCharactersInNoneOfTheFontsAreCountedInWordsThatFitTheCount) {
  // Filled in by hand with no font read, since the notes on missing characters are made from the
  // record alone: the page's name and the pairs of byte and character.
  FaceLetters letters;
  letters.codePage = "ASCII";
  letters.laid.missing = {{0x42, U'B'}};
  EXPECT_EQ(notesText(letters, "", "u.hex"),
            "u.hex: 1 character of ASCII in none of the fonts, its letter left empty:\n"
            "  0x42 U+0042 B\n");
  // The same record with one more entry turns "character" and "its letter" into the plural and
  // adds a line to the list.
  letters.laid.missing.push_back({0x43, U'C'});
  EXPECT_EQ(notesText(letters, "", "u.hex"),
            "u.hex: 2 characters of ASCII in none of the fonts, their letters left empty:\n"
            "  0x42 U+0042 B\n  0x43 U+0043 C\n");
}

TEST(FaceLetters, AGlyphThatReachesOutOfItsLetterIsTakenFromTheNextFont) {
  // The BDF font's "A" stands 20 rows above the baseline, out of any letter of 8 x 16.
  const std::string high = testing::bdfOf(testing::bdfGlyph(65, "8 2 0 20", "FF\nFF\n"),
                                          {.width = 8, .height = 16, .descent = 2});
  // The glyph's box "8 2 0 20" is 8 wide, 2 high and raised 20 rows. In a cell of 16 rows with 2
  // below the baseline, 14 are above it, so none of the glyph falls inside. It then counts as not
  // given, and the hex font's "A" is used.
  const FaceLetters merged = lettersOfFaces(
      {named("high.bdf", high, FileKind::bdf), named("u.hex", hexFont, FileKind::hex)},
      byPage("ASCII"));
  EXPECT_EQ(merged.laid.letters[0x41], letterOf('\x41' + std::string(15, '\x44')));
  // As another font gave the letter, the glyph that did not fit is not worth a note.
  EXPECT_EQ(notesText(merged, "", "high.bdf+u.hex").find("U+0041"), std::string::npos);
}

TEST(FaceLetters, APixelSizeWithoutAnOutlineFontIsAWrongCommandLine) {
  LetterOptions options;
  // A hex font's glyphs have a fixed size, so the option could change nothing. It is refused, not
  // quietly ignored.
  options.rendering.pixels = 12;
  EXPECT_EQ(testing::toolFailureOf(
                [&] { lettersOfFaces({named("u.hex", hexFont, FileKind::hex)}, options); }),
            "--pixels sizes an outline font, and none of the fonts is one");
}

TEST(FaceLetters, AConsoleFontWithoutATableKeepsItsOwnOrderAndACellChoosesTheLetter) {
  const FaceLetters own = lettersOfFaces({named("p.psf", psf2Font(), FileKind::psf)}, {});
  // An empty page name records that the letters stand in the font's own order, and their count is
  // then the font's own 2, not 256.
  EXPECT_EQ(own.codePage, "");
  ASSERT_EQ(own.laid.letters.size(), 2u);
  EXPECT_EQ(own.laid.letters[1], letterOf(rowsOf('\x18')));
  // Nothing was looked for by character, so nothing can be missing: no notes, and nothing left
  // out.
  EXPECT_EQ(notesText(own, "", "p.psf"), "");
  EXPECT_FALSE(leavesSomethingOut(own));
  // Without a table the glyphs have no characters to be placed by, so a named page cannot be
  // honoured. The same lack rules out a merge, and the end of the message tells which of the two
  // was asked.
  EXPECT_EQ(toolFailureOf([] {
              lettersOfFaces({named("p.psf", psf2Font(), FileKind::psf)}, byPage("CP850"));
            }),
            "p.psf: a PSF2 font without a Unicode table keeps its own order; --code-page lays "
            "out by character");
  // First or later in a merge, it is refused the same way.
  EXPECT_EQ(toolFailureOf([] {
              lettersOfFaces({named("p.psf", psf2Font(), FileKind::psf),
                              named("u.hex", hexFont, FileKind::hex)},
                             {});
            }),
            "p.psf: a PSF2 font without a Unicode table keeps its own order; fonts are merged by "
            "character");

  // A cell of 12 x 6 goes into letters of 16 x 8, the header saying so.
  const FaceLetters wide = lettersOfFaces({named("w.bdf", wideBdf, FileKind::bdf)}, {});
  // Width comes before height in the header: 0x10 is 16 and 0x08 is 8. The cell's 12 columns leave
  // 4 of the letter's 16 over, and its 6 rows leave 2 of 8.
  EXPECT_TRUE(wide.header.starts_with("KORVANE\x10\x08")) << wide.header;
  EXPECT_EQ(wide.header.size(), layout::headerLength);
  EXPECT_EQ(wide.laid.letter, (Size{16, 8}));
}

TEST(FaceLetters, AByteOfSeveralCodePointsIsNamedAndLeavesSomethingOut) {
  // The font does hold U+0BB8, the first of the four code points of byte 0x82. Drawing that part
  // alone would show a wrong letter, so the letter stays empty and the note spells out the whole
  // sequence.
  const FaceLetters tamil = lettersOfFaces(
      {named("t.hex", "0BB8:" + std::string(32, 'F') + "\n", FileKind::hex)}, byPage("TSCII"));
  EXPECT_EQ(tamil.laid.letters[0x82], std::string(128, '0'));
  EXPECT_NE(notesText(tamil, "", "t.hex")
                .find("t.hex: byte 0x82 of TSCII stands for U+0BB8 U+0BCD U+0BB0 U+0BC0 "
                      "together, which one letter cannot draw: its letter left empty\n"),
            std::string::npos);
  EXPECT_TRUE(leavesSomethingOut(tamil));
}

TEST(FaceLetters, MergedFontsAreReadOneAtATimeAndEachRefusedWhenItsTurnComes) {
  // Records the order in which the sources are asked for, which the result alone would not show.
  std::vector<std::size_t> read;
  FontSources sources;
  sources.names = {"a.hex", "b.pfn", "c.hex"};
  // The content is fetched by index when it is needed. The lambda writes to `read` by reference,
  // so that vector has to outlive `sources`.
  sources.read = [&](std::size_t index) {
    read.push_back(index);
    return index == 1 ? FontContent{"KORVANE\x08\x10", FileKind::pfn}
                      : FontContent{hexFont, FileKind::hex};
  };
  EXPECT_EQ(toolFailureOf([&] { lettersOfFaces(sources, {}); }),
            "b.pfn: a PFN is no bitmap font to merge with others");
  // The refusal of the second font ends the work before the third is read: a source is judged as
  // soon as it arrives, not after all have been loaded.
  EXPECT_EQ(read, (std::vector<std::size_t>{0, 1}));
}

TEST(FaceLetters, MergedWithACollectionAFileOfOneFontIsReadWhateverFontTheFaceNames) {
  const std::filesystem::path fonts = KORVANE_OUTLINE_FONTS;
  // The outline fonts are made outside this test and may not be there, so it is skipped, not
  // failed, without them.
  if (fonts.empty() || !std::filesystem::exists(fonts / "korvane-test.ttc")) {
    GTEST_SKIP() << "python3-fonttools is not installed: no outline font";
  }
  // One extension picks both the file on disk and the name that failures quote, which is why the
  // last message below begins with "t.ttf".
  auto font = [&](const std::string& extension) {
    return named("t." + extension, testing::readFile(fonts / ("korvane-test." + extension)),
                 FileKind::sfnt);
  };
  LetterOptions options = byPage("ASCII");
  // The collection's second font is the CFF one, whose H is not the TrueType one's.
  const std::string cffH = lettersOfFaces({font("otf")}, options).laid.letters[U'H'];
  // Fonts are counted from 0, so 1 is the collection's second. It is set after the CFF font was
  // read by itself, since a lone file of one font refuses face 1, as the last check shows.
  options.rendering.face = 1;
  // The collection comes first, so its "H" is the one kept. The TrueType file has no font 1 and is
  // still accepted beside it.
  EXPECT_EQ(lettersOfFaces({font("ttc"), font("ttf")}, options).laid.letters[U'H'], cffH);
  // With no collection among several files the option has nothing to choose from. A single file is
  // told instead which numbers it does hold.
  EXPECT_EQ(toolFailureOf([&] {
              lettersOfFaces({font("ttf"), font("otf")}, options);
            }),
            "--face names a font of a collection, and none of the fonts is one");
  EXPECT_EQ(toolFailureOf([&] { lettersOfFaces({font("ttf")}, options); }),
            "t.ttf: no font 1: the file holds 1 (0 to 0)");
}

}  // namespace
}  // namespace korvane::fonts
