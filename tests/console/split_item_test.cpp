/*
 * Checks that splitItem returns a line's single item, trimmed when bare and kept whole inside
 * quotes, and no value when more follows.
 */
#include "console/split_item.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SplitItem, AcceptsOneItem) {
  struct Case {
    std::string_view line;
    std::string_view item;
  } cases[] = {
      {"a.pfn", "a.pfn"},
      {"  my font.pfn  ", "my font.pfn"},
      {"", ""},
      {"     ", ""},
      {"\"\"", ""},
      {"\"", ""},
      {"  \"  a, b  \"  ", "  a, b  "},
      {"\"open to the end, ", "open to the end, "},
      {"ab\"c", "ab\"c"},
  };
  for (const auto& c : cases) {
    auto item = splitItem(c.line);
    ASSERT_TRUE(item.has_value()) << c.line;
    EXPECT_EQ(*item, c.item) << c.line;
  }
}

// Quotes shield a comma when they open the item: in ab"c," the quote comes later, so the comma
// still separates.
TEST(SplitItem, RejectsMoreThanBlanksAfterTheItem) {
  for (std::string_view line :
       {"a,b", "a,", ",", "  ,x", "\"a\"b", "\"a\" b", "\"a\",", "ab\"c,\""}) {
    EXPECT_FALSE(splitItem(line).has_value()) << line;
  }
}

TEST(SplitItem, KeepsEveryOtherByteUnchanged) {
  // Control bytes and bytes above 127 are neither blanks nor separators.
  std::string line = "Mixed\x01\xFE\x7F";
  EXPECT_EQ(splitItem(line), line);
}

}  // namespace
}  // namespace korvane
