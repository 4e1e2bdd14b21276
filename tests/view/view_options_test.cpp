#include "view/view_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/view_failure.h"

namespace korvane::view {
namespace {

ViewOptions parse(std::vector<std::string_view> arguments) { return parseViewOptions(arguments); }

TEST(ViewOptions, TakesEachOptionAndTheFileInAnyOrder) {
  const ViewOptions plain = parse({"font.cpf"});
  EXPECT_EQ(plain.file, "font.cpf");
  EXPECT_FALSE(plain.kind || plain.ascii || plain.letter || plain.help || plain.version);
  EXPECT_EQ(plain.png, "");
  EXPECT_EQ(plain.scale, 1);

  const ViewOptions all =
      parse({"--ascii", "--letter", "0x41", "f", "--pfn", "--png=out.png", "--scale", "4"});
  EXPECT_EQ(all.file, "f");
  EXPECT_EQ(all.kind, FontKind::pfn);
  EXPECT_TRUE(all.ascii);
  EXPECT_EQ(all.letter, 0x41u);
  EXPECT_EQ(all.png, "out.png");
  EXPECT_EQ(all.scale, 4);

  EXPECT_EQ(parse({"--cpf", "--letter=65", "--", "--ascii"}).file, "--ascii");
  EXPECT_EQ(parse({"--letter=65", "f"}).letter, 65u);
  EXPECT_EQ(parse({"--cpf", "--cpf", "f"}).kind, FontKind::cpf);
  EXPECT_EQ(parse({"-"}).file, "-");
}

TEST(ViewOptions, HelpAndVersionTakeEffectWhereTheyStand) {
  EXPECT_TRUE(parse({"--help"}).help);
  EXPECT_TRUE(parse({"-h", "--no-such-option"}).help);
  EXPECT_TRUE(parse({"font.cpf", "--version"}).version);
  EXPECT_FALSE(parse({"font.cpf", "--version"}).help);
}

TEST(ViewOptions, AWrongCommandLineIsAUsageFailureThatNamesTheFault) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string message;
  } cases[] = {
      {{}, "no font file named"},
      {{"a", "b"}, "one font file at a time: 'b' is one too many"},
      {{"--colour", "f"}, "unknown option '--colour'"},
      {{"-x", "f"}, "unknown option '-x'"},
      {{"f", "--ascii=yes"}, "option '--ascii' takes no value"},
      {{"--pfn", "--cpf", "f"}, "--pfn and --cpf exclude each other"},
      {{"f", "--letter"}, "option '--letter' needs a value"},
      {{"f", "--letter", "-1"},
       "--letter takes a letter number, in decimal or as 0x and hexadecimal, not '-1'"},
      {{"f", "--letter", "0x"},
       "--letter takes a letter number, in decimal or as 0x and hexadecimal, not '0x'"},
      {{"f", "--letter", "12a"},
       "--letter takes a letter number, in decimal or as 0x and hexadecimal, not '12a'"},
      {{"f", "--png="}, "--png needs the name of the image to write"},
      {{"f", "--png", "o.png", "--scale", "0"},
       "--scale takes a whole number from 1 to 16, not '0'"},
      {{"f", "--png", "o.png", "--scale", "17"},
       "--scale takes a whole number from 1 to 16, not '17'"},
      {{"f", "--scale", "2"}, "--scale is the scale of the --png image"},
      // What is shown of an argument cannot drive the terminal.
      {{"--\x1b]0;x\a", "f"}, "unknown option '--\\x1B]0;x\\x07'"},
  };
  for (const auto& c : cases) {
    try {
      parse(c.arguments);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const ViewFailure& failure) {
      EXPECT_EQ(failure.message, c.message);
      EXPECT_TRUE(failure.usage) << c.message;
    }
  }
}

}  // namespace
}  // namespace korvane::view
