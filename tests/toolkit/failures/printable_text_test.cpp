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

}  // namespace
}  // namespace korvane::toolkit
