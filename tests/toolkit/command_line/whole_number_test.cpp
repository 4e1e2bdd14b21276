/*
 * Checks which texts are read as whole numbers, with the base taken from the text or given by the
 * caller, and that the rest give no value.
 */
#include "toolkit/command_line/whole_number.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane::toolkit {
namespace {

// The whole text must be a number: signs, blanks and trailing letters are refused. A leading zero
// does not mean octal, so "007" is 7, and "ff" needs its 0x.
TEST(WholeNumber, DecimalOrHexadecimalAfter0xAndNothingElse) {
  const struct {
    std::string_view text;
    std::optional<std::size_t> value;
  } cases[] = {
      {"0", 0},
      {"255", 255},
      {"0x41", 0x41},
      {"0XfF", 0xFF},
      {"007", 7},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"12a", std::nullopt},
      {"0x1g", std::nullopt},
      {"0x-1", std::nullopt},
      {"ff", std::nullopt},
      {"99999999999999999999999", std::nullopt},  // beyond any size
  };
  for (const auto& c : cases) EXPECT_EQ(numberIn(c.text), c.value) << c.text;
}

// With the base given, a prefix is no longer accepted: the x in "0x4b" is no digit even in base
// 16.
TEST(WholeNumber, InOneBaseTheDigitsOfThatBaseAlone) {
  EXPECT_EQ(numberInBase("4b", 16), 0x4B);
  EXPECT_EQ(numberInBase("FF", 16), 0xFF);
  EXPECT_EQ(numberInBase("0x4b", 16), std::nullopt);
  EXPECT_EQ(numberInBase("16", 10), 16u);
  EXPECT_EQ(numberInBase("0x10", 10), std::nullopt);
  EXPECT_EQ(numberInBase("", 10), std::nullopt);
  EXPECT_EQ(numberInBase("-8", 10), std::nullopt);
}

}  // namespace
}  // namespace korvane::toolkit
