/*
 * Checks how a font file's kind is chosen from its first bytes, its name and its content, in that
 * order of trust, unless the caller forces PFN or CPF. The table of cases sets these against each
 * other, so that moving one step before another changes some row's answer.
 */
#include "toolkit/fonts/face_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference.h"

namespace korvane::fonts {
namespace {

using toolkit::FontKind;

TEST(FaceKind, TheMagicComesFirstThenTheExtensionThenTheContent) {
  // Both kinds of letter data follow the same header, for a letter of 8 x 16. As a character a
  // pixel that is 8 * 16 = 128 characters; packed eight pixels to a byte it is 16 bytes.
  const std::string header = testing::headerOf("KORVANE\x08\x10");
  const std::string pfnLetters = header + std::string(128, '0');
  const std::string cpfLetters = header + std::string(16, '\x7E');
  // A glyph of 8 x 16 in hexadecimal: 16 rows of two digits make the 32 after the colon.
  const std::string hexLine = "0041:0000000018242442427E424242420000\n";
  struct Case {
    std::string content;
    std::string name;
    FaceKind kind;
  };
  // Where name and content disagree, the row shows which wins: "STARTFONT" in x.pcf is a BDF,
  // while a hex line in x.cpf is a CPF, having no magic. "0041:00" has too few digits for a glyph
  // and falls to PFN. Strings with a zero byte inside need their length given, and "\x01" stands
  // apart from "fcp" because the escape would otherwise take in the "fc" after it.
  const Case cases[] = {
      {"\x36\x04\x02\x10", "font.cpf", FaceKind::psf},
      {"\x72\xb5\x4a\x86" + std::string(28, '\0'), "x", FaceKind::psf},
      {"\x1f\x8b\x08", "font.pcf", FaceKind::gzip},
      {"korvane-pfn sheet\n", "x.pfn", FaceKind::sheet},
      {"STARTFONT 2.1\n", "x.pcf", FaceKind::bdf},
      {"\x01"
       "fcp\x08",
       "x", FaceKind::pcf},
      {std::string("\x00\x01\x00\x00", 4), "x.bdf", FaceKind::sfnt},
      {"OTTO", "x", FaceKind::sfnt},
      {"ttcf", "ter.ttc", FaceKind::sfnt},
      // An image, whatever its name says, is no font of any kind.
      {"\x89PNG\r\n\x1a\n" + std::string(8, '\0'), "mine.cpf", FaceKind::png},
      // No magic: the extension in any case.
      {"garbage", "dir.bdf/x.BDF", FaceKind::bdf},
      {"garbage", "x.Otb", FaceKind::sfnt},
      {"garbage", "x.psf.gz", FaceKind::gzip},
      {"garbage", "sheet.PNG", FaceKind::png},
      {pfnLetters, "x.hex", FaceKind::hex},
      {hexLine, "x.cpf", FaceKind::cpf},
      // Neither: a hex glyph's line, else the PFN or CPF rule.
      {hexLine, "unifont", FaceKind::hex},
      {"10FFFF:" + std::string(32, 'F'), "x", FaceKind::hex},
      {"0041:00", "x", FaceKind::pfn},
      {pfnLetters, "x", FaceKind::pfn},
      {cpfLetters, "x.font", FaceKind::cpf},
      {"", "-", FaceKind::pfn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(faceKindOf(c.content, c.name), c.kind) << c.name << ": " << c.content;
  }
}

TEST(FaceKind, AForcedPfnOrCpfComesBeforeEverything) {
  // Both the magic and the extension say PSF here, and the forced kind still wins.
  EXPECT_EQ(faceKindOf("\x36\x04\x02\x10", "x.psf", FontKind::cpf), FaceKind::cpf);
  EXPECT_EQ(faceKindOf("STARTFONT", "x.bdf", FontKind::pfn), FaceKind::pfn);
}

}  // namespace
}  // namespace korvane::fonts
