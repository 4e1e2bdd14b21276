/*
 * Tests the layout options that tools share, through a small tool defined here. withLayoutRows
 * joins the tool's single rule with the layout rows, parsed runs a command line through the joined
 * table, and the tests compare the resulting LayoutOptions or expect a ToolFailure. The last test
 * asks renderingOptionGiven which rendering option a parsed line has set.
 */
#include "toolkit/fonts/layout_options.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {
namespace {

// A tool's options as each companion holds them: its own, and the layout both take alike.
struct ToolOptions {
  bool own = false;
  LayoutOptions layout;
};

using Rule = toolkit::OptionRule<ToolOptions>;
// The member pointer tells the shared rows where in ToolOptions their layout lives, so they need
// not know the tool's own type.
constexpr auto rules = withLayoutRows<ToolOptions, &ToolOptions::layout>(std::to_array<Rule>(
    {{"--own", "", false, [](ToolOptions& o, std::string_view) { o.own = true; }}}));

ToolOptions parsed(std::vector<std::string_view> arguments) {
  ToolOptions options;
  toolkit::readCommandLine<ToolOptions>(arguments, rules, options, [](std::string_view) {});
  return options;
}

// Starts from the defaults, so an expected layout differs from them just in the fields that set
// changes.
LayoutOptions layoutWith(void (*set)(LayoutOptions&)) {
  LayoutOptions layout;
  set(layout);
  return layout;
}

// Each layout option sets its own field of the tool's layout, beside the tool's own options.
TEST(LayoutOptions, EachRowSetsItsFieldOfTheToolsLayout) {
  const struct {
    std::vector<std::string_view> arguments;
    LayoutOptions expected;
  } cases[] = {
      {{"--code-page", "CP850"}, layoutWith([](LayoutOptions& l) { l.codePage = "CP850"; })},
      {{"--size=8x14"}, layoutWith([](LayoutOptions& l) {
         l.size = Size{8, 14};
       })},
      {{"--first", "0x20"}, layoutWith([](LayoutOptions& l) { l.first = 0x20; })},
      {{"--per-row", "8", "--gap", "2"}, layoutWith([](LayoutOptions& l) {
         l.perRow = 8;
         l.gap = 2;
       })},
      {{"--pixels", "12", "--face", "1"}, layoutWith([](LayoutOptions& l) {
         l.rendering.pixels = 12;
         l.rendering.face = 1;
       })},
      {{"--outlines", "--exact", "--own-lines"}, layoutWith([](LayoutOptions& l) {
         l.rendering.outlines = l.rendering.exact = l.rendering.ownLines = true;
       })},
      {{"--look-alikes", "mine.txt"},
       layoutWith([](LayoutOptions& l) { l.rendering.lookAlikes = "mine.txt"; })},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> arguments = c.arguments;
    // Added last, --own shows that the options before it took no more than their own values. It
    // also begins like --own-lines, so the two names must be told apart as whole words.
    arguments.push_back("--own");
    const ToolOptions options = parsed(arguments);
    EXPECT_TRUE(options.own) << c.arguments.front();
    // The whole layout is compared, so a row that wrote to a second field would fail here too.
    EXPECT_EQ(options.layout, c.expected) << c.arguments.front();
  }
}

TEST(LayoutOptions, AWrongValueIsAWrongCommandLine) {
  // The last case gives --code-page no value: the --own after it must lead to a failure, not pass
  // as the name of a code page.
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{"--code-page="},
        {"--size", "8"},
        {"--per-row", "0"},
        {"--pixels", "0"},
        {"--code-page", "--own"}}) {
    EXPECT_THROW(parsed(arguments), toolkit::ToolFailure) << arguments.front();
  }
}

// What renders or fills letters is named where letters already made take none of it.
TEST(LayoutOptions, TheRenderingOptionGivenIsNamed) {
  EXPECT_EQ(renderingOptionGiven({}), nullptr);
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view named;
  } cases[] = {{{"--pixels", "9"}, "--pixels"},  {{"--outlines"}, "--outlines"},
               {{"--face", "2"}, "--face"},      {{"--exact"}, "--exact"},
               {{"--own-lines"}, "--own-lines"}, {{"--look-alikes", "x"}, "--look-alikes"}};
  for (const auto& c : cases) {
    const char* named = renderingOptionGiven(parsed(c.arguments).layout.rendering);
    // Stops the test on null, because the comparison below makes a string_view of the pointer,
    // which is undefined for null.
    ASSERT_NE(named, nullptr) << c.named;
    EXPECT_EQ(named, c.named);
  }
}

}  // namespace
}  // namespace korvane::fonts
