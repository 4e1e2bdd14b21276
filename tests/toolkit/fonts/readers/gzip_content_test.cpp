// gzip-compressed content unpacked with zlib.
#include "toolkit/fonts/readers/gzip_content.h"

#include <gtest/gtest.h>

#include <string>

#include "support/font_builders.h"
#include "support/tool_failure_of.h"
#include "toolkit/files/file_failure.h"

namespace korvane::fonts {
namespace {

using testing::glyphsOf;
using testing::gzipped;
using testing::psf1Font;

TEST(GzipContent, UnpacksOneOrSeveralMembersAndRefusesABrokenStream) {
  const std::string font = psf1Font(glyphsOf(256, 16), 16);
  const std::string packed = gzipped(font);
  ASSERT_TRUE(isGzip(packed));
  EXPECT_FALSE(isGzip(font));
  EXPECT_EQ(gunzip(packed, "f.gz"), font);
  // The contents of two members are joined with nothing between them.
  EXPECT_EQ(gunzip(packed + gzipped("more"), "f.gz"), font + "more");
  EXPECT_EQ(gunzip(gzipped(""), "f.gz"), "");
  // Zero padding after the last member, as gzip -dc reads past it.
  EXPECT_EQ(gunzip(packed + std::string(4096, '\0'), "f.gz"), font);
  // One zero byte after the last member counts as padding, while a single x in that place is a
  // failure below.
  EXPECT_EQ(gunzip(packed + gzipped("more") + std::string(1, '\0'), "f.gz"), font + "more");

  std::string corrupt = packed;
  // XOR with 0x55 flips four bits, so the byte in the middle changes whatever it was.
  corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
  // What follows the last member decides the message: a lone x is too short to be judged as a
  // header and ends too soon, while ten wrong bytes fail the header check. The last case unpacks
  // to just one byte more than mostFontBytes, which pins the limit from above.
  const struct {
    std::string content;
    std::string message;
  } cases[] = {
      {packed.substr(0, packed.size() - 5), "f.gz: not a whole gzip stream (it ends too soon)"},
      {"\x1f\x8b", "f.gz: not a whole gzip stream (it ends too soon)"},
      {packed + "x", "f.gz: not a whole gzip stream (it ends too soon)"},
      {packed + "xyzzy12345", "f.gz: not a whole gzip stream (incorrect header check)"},
      {packed + std::string(20, '\0') + "x",
       "f.gz: not a whole gzip stream (incorrect header check)"},
      {gzipped(std::string(toolkit::mostFontBytes + 1, '\0')),
       "f.gz: larger than any font (16 MiB)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(testing::toolFailureOf([&] { gunzip(c.content, "f.gz"); }), c.message);
  }
  // A corrupted stream fails one way or another, but never reads as the font.
  EXPECT_NE(testing::toolFailureOf([&] { EXPECT_NE(gunzip(corrupt, "f.gz"), font); }),
            "no failure");
}

}  // namespace
}  // namespace korvane::fonts
