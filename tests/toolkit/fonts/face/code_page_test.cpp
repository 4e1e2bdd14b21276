#include "toolkit/fonts/face/code_page.h"

#include <gtest/gtest.h>

#include "support/cp437.h"
#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

TEST(CodePage, ThePcCodePageIsTheChartsWithItsGraphicsForTheControlBytes) {
  const CodePage page = codePageNamed("cp437");
  EXPECT_TRUE(page.pc);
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
  const CodePage russian = codePageNamed("CP866");
  EXPECT_TRUE(russian.pc);
  EXPECT_EQ(russian.characters[0x01], U'\u263A');
  EXPECT_EQ(russian.characters[0x80], U'\u0410');
  EXPECT_EQ(russian.characters[0xF0], U'\u0401');
  // A byte the code page leaves unused stands for no character.
  EXPECT_EQ(codePageNamed("CP1252").characters[0x81], std::nullopt);
  EXPECT_EQ(codePageNamed("KOI8-R").characters[0xC1], U'\u0430');
  // Code pages whose letters may combine with an accent after them still give each letter.
  EXPECT_EQ(codePageNamed("CP1258").characters[0x41], U'A');
  EXPECT_EQ(codePageNamed("CP1258").characters[0xE2], U'\u00E2');
  EXPECT_EQ(codePageNamed("CP1255").characters[0xE0], U'\u05D0');
}

TEST(CodePage, ANameAsIconvListsItOrWithIconvsSuffixIsTheCodePageItNames) {
  // 'iconv -l' writes "437//"; //TRANSLIT and //IGNORE change nothing of a byte's character.
  for (const char* name : {"437//", "CP437//TRANSLIT", "cp437//IGNORE"}) {
    const CodePage page = codePageNamed(name);
    EXPECT_TRUE(page.pc) << name;
    EXPECT_EQ(page.name, std::string(name).substr(0, std::string(name).find('/'))) << name;
    EXPECT_EQ(page.characters[0x01], U'\u263A') << name;
  }
  EXPECT_EQ(testing::toolFailureOf([] { codePageNamed("//TRANSLIT"); }),
            "no code page '//TRANSLIT' that iconv knows; 'iconv -l' lists the names");
}

TEST(CodePage, AnUnknownNameSaysHowToListTheNames) {
  EXPECT_EQ(testing::toolFailureOf([] { codePageNamed("NO-SUCH-PAGE\x1b"); }),
            "no code page 'NO-SUCH-PAGE\\x1B' that iconv knows; 'iconv -l' lists the names");
}

TEST(CodePage, AnEncodingOfSeveralBytesACharacterIsNoCodePage) {
  for (const std::string name : {"UTF-8", "UTF-16", "SHIFT_JIS", "UCS-4"}) {
    EXPECT_EQ(testing::toolFailureOf([&] { codePageNamed(name); }),
              "'" + name +
                  "' is an encoding of several bytes a character, not a code page of one byte "
                  "each")
        << name;
    EXPECT_EQ(iconvByteCharacters(name), std::nullopt) << name;
  }
}

TEST(CodePage, ThePcCodePagesAreTheDosOnesByAnyOfTheirNames) {
  for (const char* name : {"CP437", "cp850", "IBM852", "866", "CSIBM855", "CP1125", "ibm-437",
                           "CSPC8CODEPAGE437", "csPC850Multilingual", "CSPCP852", "CSPC775BALTIC",
                           "CSPC862LATINHEBREW", "CPIBM861", "CP866NAV", "RUSCII"}) {
    EXPECT_TRUE(isPcCodePage(name)) << name;
  }
  for (const char* name :
       {"CP1252", "ISO-8859-1", "KOI8-R", "CP4370", "CP", "", "UTF-8", "CSPC", "NAV"}) {
    EXPECT_FALSE(isPcCodePage(name)) << name;
  }
}

TEST(CodePage, AByteThatStandsForSeveralCodePointsStandsForNoCharacter) {
  // TSCII's 0x82 is four code points, 0x87 three, 0x88 two; a letter holds one character.
  const std::optional<ByteCharacters> tscii = iconvByteCharacters("TSCII");
  if (!tscii) GTEST_SKIP() << "iconv has no TSCII";
  EXPECT_EQ((*tscii)[0x41], U'A');
  for (const std::size_t byte : {0x82u, 0x87u, 0x88u}) {
    EXPECT_EQ((*tscii)[byte], std::nullopt) << byte;
  }
}

}  // namespace
}  // namespace korvane::fonts
