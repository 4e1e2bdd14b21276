#include "toolkit/failures/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::toolkit {
namespace {

TEST(PrintableText, NoByteOfTheInputReachesTheTerminalAsAControl) {
  EXPECT_EQ(printableText("KORVANE\x08\x10", "."), "KORVANE..");
  EXPECT_EQ(printableText("\x1b[2J\x7F\x9B\xC3\xA9", "."), ".[2J....");
  EXPECT_EQ(printableText("a\\b", "."), "a\\b");  // a substitute leaves no escape to mistake
  EXPECT_EQ(printableText("a\x1b\\b\xFF"), "a\\x1B\\x5Cb\\xFF");
  EXPECT_EQ(printableText(std::string("\0~ ", 3)), "\\x00~ ");
  EXPECT_EQ(printableText("plain name.cpf"), "plain name.cpf");
  EXPECT_EQ(quoted("-x\x1b"), "'-x\\x1B'");
  EXPECT_EQ(quoted(""), "''");
  // A long word is cut to its first 32 bytes, and the cut is shown.
  EXPECT_EQ(toolkit::quoted(std::string(32, 'a')), "'" + std::string(32, 'a') + "'");
  EXPECT_EQ(toolkit::quoted(std::string(std::size_t{1} << 20, 'a')),
            "'" + std::string(32, 'a') + "'...");
}

// Hexadecimal text read back is the bytes it was written of, however it is spaced or cased.
TEST(HexText, IsWrittenInUpperCaseAndReadBackInEither) {
  const std::string header("KORVANE\x08\x10", 9);
  EXPECT_EQ(hexText(header, " "), "4B 4F 52 56 41 4E 45 08 10");
  EXPECT_EQ(hexText(std::string("\x00\xFF\x0a", 3)), "00FF0A");
  EXPECT_EQ(hexByte(0xA5), "A5");
  EXPECT_EQ(hexByte(0x07), "07");
  EXPECT_EQ(bytesOfHexText(hexText(header, " ")), header);
  EXPECT_EQ(bytesOfHexText("4b4f 52"), "KOR");
  EXPECT_EQ(bytesOfHexText(""), "");
  for (const std::string_view wrong : {"4", "4B 5", "4 B", "GG", "-1", "+1", "0x", "4B\t4F"}) {
    EXPECT_EQ(bytesOfHexText(wrong), std::nullopt) << wrong;
  }
}

}  // namespace
}  // namespace korvane::toolkit
