/*
 * Checks how an error number becomes text: the table with its fallbacks, the raise that carries
 * number and location, and the report line that joins them. The report is compared whole, so its
 * two spaces before "at" count.
 */
#include "errors/runtime_error.h"

#include <gtest/gtest.h>

#include "support/raised.h"

namespace korvane {
namespace {

TEST(ErrorMessage, FollowsTheTableAndItsFallbacks) {
  // clang-format off
  struct Case {
    int number;
    std::string_view message;
  } cases[] = {
      {5, "Illegal function call"},  {13, "Type mismatch"},        {52, "Bad file name or number"},
      {61, "Disk full"},             {62, "Input past end of file"}, {75, "Path/File access error"},
      {76, "Path not found"},        {255, "Unprintable error"},     {1, "Unprintable error"},
      {100, "Unprintable error"},    {0, "Illegal function call"},   {256, "Illegal function call"},
      {-1, "Illegal function call"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(errorMessage(c.number), c.message) << c.number;
}

TEST(RaiseError, TurnsNumbersOutsideTheRangeIntoFive) {
  // 0 and 256 lie just outside the range 1 to 255, and the error raised holds 5 instead of the
  // number passed.
  for (int number : {0, 256, -1, 70000}) {
    const auto error = testing::raisedError([&] { raiseError(number, Location{1, 2}); });
    ASSERT_TRUE(error) << "raiseError returned";
    EXPECT_EQ(error->errorNumber, 5) << number;
    EXPECT_EQ(reportLine(*error).text(),
              "Illegal function call in module KORVANE  at address 0001:0002");
  }
}

TEST(ReportLine, ShowsTheLocationAsTwoGroupsOfFourHexDigits) {
  EXPECT_EQ(reportLine({61, {0x1F2A, 0x03C0}}).text(),
            "Disk full in module KORVANE  at address 1F2A:03C0");
  // A number without a message still reports its place. Short values are padded, so 0x5 prints as
  // 0005.
  EXPECT_EQ(reportLine({100, {0x0A3, 0x5}}).text(),
            "Unprintable error in module KORVANE  at address 00A3:0005");
  EXPECT_EQ(reportLine({1, {0xFFFF, 0xABCD}}).text(),
            "Unprintable error in module KORVANE  at address FFFF:ABCD");
}

}  // namespace
}  // namespace korvane
