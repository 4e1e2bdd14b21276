/*
 * Checks how a code page's name becomes a table of the character that each of its 256 bytes stands
 * for, with iconv as the source and a chart of CP437 as the measure. A PC page shows graphics at
 * the control bytes, while another page keeps the controls. A byte may also stand for nothing, or
 * for several code points, which `sequences` then holds in place of `characters`. Names are tried
 * by their aliases and suffixes, and those of multibyte encodings must be refused.
 */
#include "toolkit/fonts/face/code_page.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

#include "support/cp437.h"
#include "support/tool_failure_of.h"
#include "support/whole_range_iconv.h"

namespace korvane::fonts {
namespace {

TEST(CodePage, ThePcCodePageIsTheChartsWithItsGraphicsForTheControlBytes) {
  const CodePage page = codePageNamed("cp437");
  EXPECT_TRUE(page.pc);
  // The whole table is compared, so a graphic missing at 0x01 to 0x1F or at 0x7F fails here as
  // surely as a wrong letter.
  for (std::size_t byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(page.characters[byte], testing::cp437[byte]) << byte;
  }
}

TEST(CodePage, OtherCodePagesAsIconvReadsThemTheirControlBytesAsControls) {
  const CodePage latin = codePageNamed("ISO-8859-1");
  EXPECT_FALSE(latin.pc);
  EXPECT_EQ(latin.characters[0x01], U'\x01');
  EXPECT_EQ(latin.characters[0x7F], U'\x7F');
  EXPECT_EQ(latin.characters[0xE9], U'\u00E9');
  // CP866 is a PC page, so its byte 0x01 is the smiling face U+263A, where ISO-8859-1 above gives
  // the control U+0001. The graphics must not disturb the upper half, whose Cyrillic letters come
  // from the page itself.
  const CodePage russian = codePageNamed("CP866");
  EXPECT_TRUE(russian.pc);
  EXPECT_EQ(russian.characters[0x01], U'\u263A');
  EXPECT_EQ(russian.characters[0x80], U'\u0410');
  EXPECT_EQ(russian.characters[0xF0], U'\u0401');
  // A byte the code page leaves unused stands for no character.
  EXPECT_EQ(codePageNamed("CP1252").characters[0x81], std::nullopt);
  // KOI8-R orders its letters by their Latin likeness and puts small ones first: 0xC1 is the small
  // U+0430, whose capital CP866 has at 0x80.
  EXPECT_EQ(codePageNamed("KOI8-R").characters[0xC1], U'\u0430');
  // Code pages whose letters may combine with an accent after them still give each letter.
  EXPECT_EQ(codePageNamed("CP1258").characters[0x41], U'A');
  // iconv may hold such a letter back until it sees whether an accent follows. A byte converted by
  // itself then gives nothing until the conversion is flushed, and without that these letters
  // would look unused.
  EXPECT_EQ(codePageNamed("CP1258").characters[0xE2], U'\u00E2');
  EXPECT_EQ(codePageNamed("CP1255").characters[0xE0], U'\u05D0');
}

TEST(CodePage, ANameAsIconvListsItOrWithIconvsSuffixIsTheCodePageItNames) {
  // 'iconv -l' writes "437//"; //TRANSLIT and //IGNORE change nothing of a byte's character.
  for (const char* name : {"437//", "CP437//TRANSLIT", "cp437//IGNORE"}) {
    // The suffix has to be off the name before it is judged a PC's: "CP437//TRANSLIT" is CP437 and
    // still needs the graphics.
    const CodePage page = codePageNamed(name);
    EXPECT_TRUE(page.pc) << name;
    // The page's name is what stands before the first slash, in the case it was typed:
    // "cp437//IGNORE" gives "cp437".
    EXPECT_EQ(page.name, std::string(name).substr(0, std::string(name).find('/'))) << name;
    EXPECT_EQ(page.characters[0x01], U'\u263A') << name;
  }
  // With nothing before the slashes there is no page to look up, and the refusal quotes the whole
  // word, suffix included.
  EXPECT_EQ(testing::toolFailureOf([] { codePageNamed("//TRANSLIT"); }),
            "no code page '//TRANSLIT' that iconv knows; 'iconv -l' lists the names");
}

TEST(CodePage, AnUnknownNameSaysHowToListTheNames) {
  // The name goes into the message with its escape byte spelled out as \x1B, so a mistyped name
  // cannot send a control to the terminal.
  EXPECT_EQ(testing::toolFailureOf([] { codePageNamed("NO-SUCH-PAGE\x1b"); }),
            "no code page 'NO-SUCH-PAGE\\x1B' that iconv knows; 'iconv -l' lists the names");
}

TEST(CodePage, AnEncodingOfSeveralBytesACharacterIsNoCodePage) {
  // Some of these, such as UTF-8, do read single ASCII bytes as characters, so a table with some
  // letters in it is not enough to make a code page.
  for (const std::string name : {"UTF-8", "UTF-16", "SHIFT_JIS", "UCS-4"}) {
    EXPECT_EQ(testing::toolFailureOf([&] { codePageNamed(name); }),
              "'" + name +
                  "' is an encoding of several bytes a character, not a code page of one byte "
                  "each")
        << name;
    // The lower function reports the same names by an empty result instead of a failure, so its
    // caller must look before using the table.
    EXPECT_EQ(iconvByteCharacters(name), std::nullopt) << name;
  }
}

// Groups of names iconv gives one code page by, and whether it is a PC's.
struct AliasGroup {
  // The first name is the one the others are measured against.
  std::vector<std::string> names;
  // Expected of `isPcCodePage` and of the page's own `pc` alike, so that the two cannot come to
  // disagree.
  bool pc;
};

TEST(CodePage, EveryNameOfACodePageGivesTheSamePageWithTheSameGraphics) {
  // The aliases differ in more than their prefix, and some share no digits with the page's number,
  // as "RUSCII" for CP1125. The "cp437 " with a space at its end belongs to the group too.
  const AliasGroup groups[] = {
      {{"CP437", "IBM437", "437", "CSPC8CODEPAGE437", "OSF100201B5", "cp437 "}, true},
      {{"CP850", "IBM850", "850", "csPC850Multilingual", "OSF10020352"}, true},
      {{"CP852", "IBM852", "852", "CSPCP852", "OSF10020354"}, true},
      {{"CP855", "IBM855", "855", "CSIBM855", "OSF10020357"}, true},
      {{"CP857", "IBM857", "857", "CSIBM857"}, true},
      {{"CP861", "IBM861", "861", "CPIBM861", "OSF1002035D"}, true},
      {{"CP862", "IBM862", "862", "CSPC862LATINHEBREW", "OSF1002035E"}, true},
      {{"CP863", "IBM863", "863", "CSIBM863", "OSF1002035F"}, true},
      {{"CP864", "IBM864", "864", "CSIBM864"}, true},
      {{"CP866", "IBM866", "866", "CSIBM866"}, true},
      {{"CP869", "IBM869", "869", "CP-GR", "CSIBM869"}, true},
      {{"CP1125", "RUSCII", "IBM848"}, true},
      {{"CP775", "IBM775", "CSPC775BALTIC"}, true},
      {{"CP1252", "WINDOWS-1252", "MS-ANSI"}, false},
      {{"ISO-8859-1", "LATIN1", "L1", "ISO_8859-1"}, false},
      {{"KOI8-R", "CSKOI8R"}, false},
  };
  for (const AliasGroup& group : groups) {
    const CodePage first = codePageNamed(group.names[0]);
    for (const std::string& name : group.names) {
      const CodePage page = codePageNamed(name);
      EXPECT_EQ(page.pc, group.pc) << name;
      EXPECT_EQ(isPcCodePage(name), group.pc) << name;
      // Comparing whole tables also catches an alias that iconv reads rightly but that misses the
      // graphics at the control bytes.
      EXPECT_EQ(page.characters, first.characters) << name << " against " << group.names[0];
    }
  }
  // Near misses: a PC page's number with one digit more, prefixes with no number after them, and
  // the empty name. The answer is a plain false, not a failure.
  for (const char* name : {"CP4370", "CP", "", "UTF-8", "CSPC", "NAV"}) {
    EXPECT_FALSE(isPcCodePage(name)) << name;
  }
}

TEST(CodePage, EveryDosCodePageKeepsItsGraphicsAndIsWhatIconvMakesOfItsBytesAtOnce) {
  for (const std::string name :
       {"CP437", "CP720", "CP737", "CP775", "CP850", "CP852", "CP855", "CP857", "CP858", "CP860",
        "CP861", "CP862", "CP863", "CP864", "CP865", "CP866", "CP869", "CP1125"}) {
    // An independent reading to compare with: the bytes are converted in one go, where a fault in
    // handling them singly would not show.
    const auto iconvs = testing::wholeRangeReading(name);
    // Every page in the list has "A" at 0x41, so its absence is taken as iconv not knowing the
    // name. The page is then passed over with a line in the output, and the rest are still
    // checked.
    if (iconvs[0x41] != U'A') {
      std::cout << "[ SKIPPED  ] " << name << ": this system's iconv does not know it\n";
      continue;
    }
    const CodePage page = codePageNamed(name);
    EXPECT_TRUE(page.pc) << name;
    for (std::size_t byte = 0; byte < 256; ++byte) {
      // The graphics cover 0x01 to 0x1F and 0x7F. Byte 0x00 is outside them and stays as iconv
      // reads it, as does 0x20, the space.
      const bool graphic = (byte >= 0x01 && byte < 0x20) || byte == 0x7F;
      EXPECT_EQ(page.characters[byte], graphic ? testing::cp437[byte] : iconvs[byte])
          << name << " byte " << byte;
    }
  }
}

TEST(CodePage, TheEbcdicPagesThatShiftToTwoBytesAreEncodingsOfSeveralBytes) {
  // These encodings switch between one and two bytes by shift codes. Until a shift comes, a byte
  // reads as one character, so bytes tried singly can make such an encoding look like a code page.
  for (const std::string name : {"IBM930", "IBM933", "IBM935", "IBM937", "IBM939", "IBM1364",
                                 "IBM1371", "IBM1388", "IBM1390", "IBM1399", "ISO-2022-KR"}) {
    EXPECT_EQ(testing::toolFailureOf([&] { codePageNamed(name); }),
              "'" + name +
                  "' is an encoding of several bytes a character, not a code page of one byte "
                  "each")
        << name;
  }
  // An EBCDIC page of one byte a character stays one.
  EXPECT_EQ(codePageNamed("IBM037").characters[0xC1], U'A');
}

TEST(CodePage, AByteOfSeveralCodePointsStandsForNoneAndIsKeptWhole) {
  const CodePage tamil = codePageNamed("TSCII");
  // 0x82: SRI, four code points; 0x87: KSSA, three.
  ASSERT_TRUE(tamil.sequences.contains(0x82));
  // The sequence is kept in the order iconv gives it, and `characters` must be empty for the same
  // byte. For 0xAB it is the other way round: one character and no sequence.
  EXPECT_EQ(tamil.sequences.at(0x82), U"\u0BB8\u0BCD\u0BB0\u0BC0");
  EXPECT_EQ(tamil.characters[0x82], std::nullopt);
  ASSERT_TRUE(tamil.sequences.contains(0x87));
  EXPECT_EQ(tamil.sequences.at(0x87), U"\u0B95\u0BCD\u0BB7");
  EXPECT_EQ(tamil.characters[0xAB], U'\u0B85');
  EXPECT_FALSE(tamil.sequences.contains(0xAB));
}

TEST(CodePage, AByteThatStandsForSeveralCodePointsStandsForNoCharacter) {
  // TSCII's 0x82 is four code points, 0x87 three, 0x88 two; a letter holds one character.
  const std::optional<ByteCharacters> tscii = iconvByteCharacters("TSCII");
  if (!tscii) GTEST_SKIP() << "iconv has no TSCII";
  // One byte of several code points empties its own entry and does not spoil the table: 0x41 is
  // still "A".
  EXPECT_EQ((*tscii)[0x41], U'A');
  for (const std::size_t byte : {0x82u, 0x87u, 0x88u}) {
    EXPECT_EQ((*tscii)[byte], std::nullopt) << byte;
  }
}

}  // namespace
}  // namespace korvane::fonts
