/*
 * Checks lookAlikeClasses, which turns the text of a table of look-alike characters into classes
 * of code points, each in the order its line gives. Content and name are passed as strings, and
 * the name heads the message of a failure. The last test reads a whole installed table.
 */
#include "toolkit/fonts/layout/look_alike_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tool_failure_of.h"

namespace korvane::fonts {
namespace {

TEST(LookAlikeFile, EachLineIsAClassCommentsAndBlankLinesAside) {
  const std::string content =
      "\xEF\xBB\xBF# a comment\n"  // the byte-order mark an editor may write first
      "U+0410 U+0041\n"
      "\n"
      "U+2295\tU+002B  # circled plus\r\n"
      "U+0041\n"  // one alone is no class
      "   # indented comment\n"
      "U+10FFFF U+1F600";  // no newline at the end
  EXPECT_EQ(
      lookAlikeClasses(content, "eq"),
      (std::vector<std::vector<char32_t>>{{0x410, 0x41}, {0x2295, 0x2B}, {0x10FFFF, 0x1F600}}));
  EXPECT_TRUE(lookAlikeClasses("", "eq").empty());
}

TEST(LookAlikeFile, AWordThatIsNoCharacterIsNamedWithItsLine) {
  // U+41 has too few digits and U+1234567 too many; U+D800 is a surrogate, and U+110000 lies one
  // past the last code point.
  for (const std::string word :
       {"A", "U+41", "U+1234567", "u+0041", "U+D800", "U+110000", "U+-041", "U+0x41", "???"}) {
    EXPECT_EQ(
        testing::toolFailureOf([&] { lookAlikeClasses("U+0041 U+0410\nU+0041 " + word, "eq"); }),
        "eq, line 2: " + word + " is not a character written U+ and 4 to 6 hexadecimal digits")
        << word;
  }
}

TEST(LookAlikeFile, DebiansStandardEquivalentsAreRead) {
  const std::string path = "/usr/share/bdf2psf/standard.equivalents";
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) GTEST_SKIP() << "bdf2psf is not installed: no " << path;
  std::string content;
  // An int holds what fgetc returns, so that EOF stays distinct from the byte 0xFF.
  for (int c; (c = std::fgetc(file)) != EOF;) content += static_cast<char>(c);
  std::fclose(file);
  const auto classes = lookAlikeClasses(content, path);
  EXPECT_GT(classes.size(), 50U);
  EXPECT_EQ(classes.front(), (std::vector<char32_t>{0x25CF, 0x2022}));
}

}  // namespace
}  // namespace korvane::fonts
