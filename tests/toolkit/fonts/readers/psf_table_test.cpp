/*
 * The Unicode tables of PSF fonts, built byte by byte, are read into a map from code point to
 * glyph index and a count of sequences. Version 1 tables are 16-bit units, made here by units(),
 * and version 2 tables are UTF-8; both must give the same kind of result. The last test separates
 * a table that ends too early from one holding wrong bytes.
 */
#include "toolkit/fonts/readers/psf_table.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

std::string units(std::initializer_list<unsigned> values) {
  std::string bytes;
  for (const unsigned value : values) {
    // Low byte first, as the table stores its units; a value must fit 16 bits.
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
  }
  return bytes;
}

TEST(PsfTable, Psf1EntriesGiveTheirCodePointsAndReadPastTheirSequences) {
  // Glyph 0: A and U+0391; glyph 1: Ä, then the sequence A + U+0308; glyph 2: A again, too late.
  const PsfTable table = readPsf1Table(
      units({'A', 0x391, 0xFFFF, 0xC4, 0xFFFE, 'A', 0x308, 0xFFFF, 'A', 'B', 0xFFFF}), 3, "f");
  // A stays with glyph 0, the first to claim it. The A inside glyph 1's sequence is not mapped
  // either, as the sequence is only counted.
  const std::map<char32_t, std::size_t> expected = {{U'A', 0}, {0x391, 0}, {0xC4, 1}, {U'B', 2}};
  EXPECT_EQ(table.characters, expected);
  EXPECT_EQ(table.sequences, 1u);
}

TEST(PsfTable, Psf2EntriesAreUtf8WithSequencesAfter0xFE) {
  // FF ends an entry and FE opens a sequence; neither byte occurs in UTF-8, so they cannot be
  // taken for text. The literals are split where an A would extend the hex escape before it.
  const std::string bytes =
      "A\xCE\x91\xFF"  // glyph 0: A, U+0391
      "\xC3\x84\xFE"
      "A\xCC\x88\xFF"          // glyph 1: Ä; A + U+0308
      "\xF0\x9F\x98\x80\xFF";  // glyph 2: U+1F600
  const PsfTable table = readPsf2Table(bytes, 3, "f");
  const std::map<char32_t, std::size_t> expected = {{U'A', 0}, {0x391, 0}, {0xC4, 1}, {0x1F600, 2}};
  EXPECT_EQ(table.characters, expected);
  EXPECT_EQ(table.sequences, 1u);
}

TEST(PsfTable, ATableCutShortOrNotUtf8IsRefusedNamingTheGlyph) {
  EXPECT_EQ(testing::toolFailureOf([] {
              readPsf2Table(
                  "A\xFF"
                  "B",
                  2, "f.psf");
            }),
            "f.psf: the Unicode table's entry of glyph 1 is cut short by the file's end");
  EXPECT_EQ(testing::toolFailureOf([] { readPsf1Table(units({'A'}) + "\xFF", 1, "f"); }),
            "f: the Unicode table's entry of glyph 0 is cut short by the file's end");
  // The end falls inside a character of two, three or four bytes.
  for (const char* cut : {"A\xCC", "\xE2\x82", "\xF0\x9F\x98"}) {
    EXPECT_EQ(testing::toolFailureOf([&] { readPsf2Table(cut, 1, "f"); }),
              "f: the Unicode table's entry of glyph 0 is cut short by the file's end")
        << cut;
  }
  // In order: an overlong zero, the surrogate U+D800, a three-byte character broken off by the
  // entry's end mark, a lone continuation byte, and U+110000, one past the last code point.
  for (const char* bad :
       {"\xC0\x80\xFF", "\xED\xA0\x80\xFF", "\xE2\x82\xFF", "\x80\xFF", "\xF4\x90\x80\x80\xFF"}) {
    EXPECT_EQ(testing::toolFailureOf([&] { readPsf2Table(bad, 1, "f"); }),
              "f: the Unicode table's entry of glyph 0 holds bytes that are not UTF-8")
        << bad;
  }
}

}  // namespace
}  // namespace korvane::fonts
