/*
 * Checks how one command-line argument is sorted into a file, an option or the end of the options,
 * and how a long option is split from its value.
 */
#include "toolkit/command_line/command_argument.h"

#include <gtest/gtest.h>

namespace korvane::toolkit {
namespace {

using Kind = CommandArgument::Kind;

// The same text can change its kind with `optionsEnded`: "--" ends the options once, and after
// that it is a file. An empty attached value differs from none: "--png=" gives "", "--ascii" gives
// nullopt. Only the first "=" splits, so "a=b" stays whole.
TEST(CommandArgument, FilesTheEndOfOptionsAndOptionsWithTheirAttachedValues) {
  const struct {
    std::string_view argument;
    bool optionsEnded;
    Kind kind;
    std::string_view option;
    std::optional<std::string_view> attached;
  } cases[] = {
      {"font.pfn", false, Kind::file, "", std::nullopt},
      {"-", false, Kind::file, "", std::nullopt},
      {"--ascii", true, Kind::file, "", std::nullopt},
      {"--", true, Kind::file, "", std::nullopt},
      {"--", false, Kind::endOfOptions, "", std::nullopt},
      {"--ascii", false, Kind::option, "--ascii", std::nullopt},
      {"-h", false, Kind::option, "-h", std::nullopt},
      {"--width=16", false, Kind::option, "--width", "16"},
      {"--png=", false, Kind::option, "--png", ""},
      {"--png=a=b", false, Kind::option, "--png", "a=b"},
      {"-w=16", false, Kind::option, "-w=16", std::nullopt},  // a short option takes no "="
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument);
    const CommandArgument argument = commandArgumentOf(c.argument, c.optionsEnded);
    EXPECT_EQ(argument.kind, c.kind);
    EXPECT_EQ(argument.option, c.option);
    EXPECT_EQ(argument.attached, c.attached);
  }
}

}  // namespace
}  // namespace korvane::toolkit
