/*
 * Checks how kindTold names a file's kind from its first bytes, its name and, last of all, the
 * shape of its content. One table sets these sources against each other, so a wrong order of rank
 * shows up as the loser's kind. A second test passes a forced kind, which outranks them. Nothing
 * is read from disk: the contents are strings built in place.
 */
#include "toolkit/fonts/file_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "support/reference.h"

namespace korvane::fonts {
namespace {

using toolkit::FontKind;

TEST(FileKind, TheMagicComesFirstThenTheExtensionThenTheContent) {
  const std::string header = testing::headerOf("KORVANE\x08\x10");
  const std::string pfnLetters = header + std::string(128, '0');
  const std::string cpfLetters = header + std::string(16, '\x7E');
  // The glyph has 32 hex digits, 16 bytes. With two digits, as in 0041:00 below, a line no longer
  // counts as a hex glyph and the PFN rule takes it.
  const std::string hexLine = "0041:0000000018242442427E424242420000\n";
  struct Case {
    std::string content;
    std::string name;
    FileKind kind;
  };
  // The same pfnLetters are hex when named x.hex and pfn when named x, since the extension
  // outranks the content. The mark that begins with a zero byte is given its length, because a
  // std::string made from a bare literal would end at that byte.
  const Case cases[] = {
      {"\x36\x04\x02\x10", "font.cpf", FileKind::psf},
      {"\x72\xb5\x4a\x86" + std::string(28, '\0'), "x", FileKind::psf},
      {"\x1f\x8b\x08", "font.pcf", FileKind::gzip},
      {"korvane-pfn sheet\n", "x.pfn", FileKind::sheet},
      {"STARTFONT 2.1\n", "x.pcf", FileKind::bdf},
      {"\x01"
       "fcp\x08",
       "x", FileKind::pcf},
      {std::string("\x00\x01\x00\x00", 4), "x.bdf", FileKind::sfnt},
      {"OTTO", "x", FileKind::sfnt},
      {"ttcf", "ter.ttc", FileKind::sfnt},
      {"wOFF", "x.pcf", FileKind::sfnt},
      {"wOF2", "x", FileKind::sfnt},
      // An image, whatever its name says, is no font of any kind.
      {"\x89PNG\r\n\x1a\n" + std::string(8, '\0'), "mine.cpf", FileKind::png},
      // No magic: the extension in any case.
      {"garbage", "dir.bdf/x.BDF", FileKind::bdf},
      {"garbage", "x.Otb", FileKind::sfnt},
      {"garbage", "x.psfu", FileKind::psf},
      {"garbage", "x.otf", FileKind::sfnt},
      {"garbage", "x.ttf", FileKind::sfnt},
      {"garbage", "x.TTC", FileKind::sfnt},
      {"garbage", "x.otc", FileKind::sfnt},
      {"garbage", "x.woff", FileKind::sfnt},
      {"garbage", "x.woff2", FileKind::sfnt},
      {"garbage", "x.SHEET", FileKind::sheet},
      {"garbage", ".hex", FileKind::pfn},  // a dotfile's name has no extension
      {"garbage", "x.psf.gz", FileKind::gzip},
      {"garbage", "sheet.PNG", FileKind::png},
      {pfnLetters, "x.hex", FileKind::hex},
      {hexLine, "x.cpf", FileKind::cpf},
      // Neither: a hex glyph's line, else the PFN or CPF rule.
      {hexLine, "unifont", FileKind::hex},
      {"10FFFF:" + std::string(32, 'F'), "x", FileKind::hex},
      {"0041:00", "x", FileKind::pfn},
      {pfnLetters, "x", FileKind::pfn},
      {cpfLetters, "x.font", FileKind::cpf},
      {"", "-", FileKind::pfn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kindTold(c.content, c.name), c.kind) << c.name << ": " << c.content;
  }
}

// Bytes and extension agree on psf in the first check and on bdf in the second, and the forced
// kind still wins.
TEST(FileKind, AForcedPfnOrCpfComesBeforeEverything) {
  EXPECT_EQ(kindTold("\x36\x04\x02\x10", "x.psf", FontKind::cpf), FileKind::cpf);
  EXPECT_EQ(kindTold("STARTFONT", "x.bdf", FontKind::pfn), FileKind::pfn);
}

}  // namespace
}  // namespace korvane::fonts
