#include "errors/runtime_error.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ErrorMessage, FollowsTheTableAndItsFallbacks) {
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
  for (const auto& c : cases) EXPECT_EQ(errorMessage(c.number), c.message) << c.number;
}

TEST(RaiseError, TurnsNumbersOutsideTheRangeIntoFive) {
  for (int number : {0, 256, -1, 70000}) {
    try {
      raiseError(number, Location{1, 2});
      FAIL() << "raiseError returned";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.errorNumber, 5) << number;
      EXPECT_EQ(reportLine(error), "Illegal function call in module KORVANE  at address 0001:0002");
    }
  }
}

TEST(ReportLine, ShowsTheLocationAsTwoGroupsOfFourHexDigits) {
  EXPECT_EQ(reportLine({61, {0x1F2A, 0x03C0}}),
            "Disk full in module KORVANE  at address 1F2A:03C0");
  EXPECT_EQ(reportLine({100, {0x0A3, 0x5}}),
            "Unprintable error in module KORVANE  at address 00A3:0005");
  EXPECT_EQ(reportLine({1, {0xFFFF, 0xABCD}}),
            "Unprintable error in module KORVANE  at address FFFF:ABCD");
}

TEST(Location, NamesTheCallingFileAndLine) {
  auto here = std::source_location::current();
  Location location = Location::of(here);
  EXPECT_EQ(location.offset, here.line());
  EXPECT_EQ(location.segment, 0x00FF);  // a test file is not one of the program's callers

  try {
    raiseError(70);
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.errorNumber, 70);
    EXPECT_EQ(error.location.offset, std::source_location::current().line() - 3);
  }
}

}  // namespace
}  // namespace korvane
