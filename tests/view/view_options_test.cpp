/*
 * Feeds command lines to parseViewOptions and compares the options it returns, or the failure it
 * throws, with what is expected. Each command line goes through one helper that lets it be written
 * as a braced list, and file names are looked at as strings only. Accepted lines are read back
 * field by field; refused ones stand in a table whose messages must match to the letter and carry
 * the usage mark. A last check measures the help text itself. The tests share no state, so their
 * order does not matter.
 */
#include "view/view_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/failures/tool_failure.h"

namespace korvane::view {

using toolkit::FontKind;

namespace {

// The vector is taken by value so that a test can pass a braced list. Its views point at string
// literals, which outlive the call, but the vector itself is gone on return, so a result must not
// refer to its elements.
ViewOptions parse(std::vector<std::string_view> arguments) { return parseViewOptions(arguments); }

TEST(ViewOptions, TakesEachOptionAndTheFilesInAnyOrder) {
  const ViewOptions plain = parse({"font.cpf"});
  EXPECT_EQ(plain.files, std::vector<std::string>{"font.cpf"});
  // The kind is asked only whether it holds a value: without --pfn or --cpf it stays unset, and no
  // default is filled in for it.
  EXPECT_FALSE(plain.kind || plain.ascii || plain.letters || plain.help || plain.version ||
               plain.width);
  EXPECT_EQ(plain.png, "");
  EXPECT_EQ(plain.scale, 3);  // each pixel 3 x 3, to be read at 100%

  // Both ways to give a value are mixed: as the next argument (--letter, --scale) and after an
  // equals sign (--png, --width). The file stands in the middle, so it is found only if 0x41 is
  // taken as the value of --letter and not as a file.
  const ViewOptions all = parse({"--ascii", "--letter", "0x41", "f", "--pfn", "--png=out.png",
                                 "--scale", "4", "--width=100"});
  EXPECT_EQ(all.files, std::vector<std::string>{"f"});
  EXPECT_EQ(all.kind, FontKind::pfn);
  EXPECT_TRUE(all.ascii);
  // A single number is kept as a range with both ends equal, so 0x41 becomes 0x41 to 0x41.
  EXPECT_EQ(all.letters, (LetterRange{0x41, 0x41}));
  EXPECT_EQ(all.png, "out.png");
  EXPECT_EQ(all.scale, 4);
  EXPECT_EQ(all.width, 100u);

  EXPECT_EQ(parse({"--letter=0x41-0x5A", "f"}).letters, (LetterRange{0x41, 0x5A}));
  EXPECT_EQ(parse({"--letter=3-3", "f"}).letters, (LetterRange{3, 3}));
  EXPECT_EQ(parse({"--letter=0X41-90", "f"}).letters, (LetterRange{0x41, 90}));
  // A character, as itself in UTF-8 (composed or not) or as its code point; a digit is a
  // letter's number.
  for (const std::string_view character : {"\xC3\xA9", "e\xCC\x81", "U+00E9", "u+e9"}) {
    // The four spellings are the composed letter, e with a combining acute accent, the code point,
    // and the code point in lower case without its leading zeros. They must come out as one and
    // the same character.
    const ViewOptions named = parse({"--letter", character, "f"});
    EXPECT_EQ(named.letterCharacter, U'\u00E9') << character;
    // A character and a number range are held in separate fields, and a character leaves the
    // number range unset.
    EXPECT_FALSE(named.letters) << character;
  }
  EXPECT_EQ(parse({"--letter", "A", "f"}).letterCharacter, U'A');
  // A dash alone is a value here, neither an option nor the sign of a range.
  EXPECT_EQ(parse({"--letter", "-", "f"}).letterCharacter, U'-');
  EXPECT_EQ(parse({"--letter", "\xE2\x98\xBA", "f"}).letterCharacter, U'\u263A');
  EXPECT_EQ(parse({"--letter", "5", "f"}).letters, (LetterRange{5, 5}));
  EXPECT_FALSE(parse({"--letter", "5", "f"}).letterCharacter);
  // A range of characters, each as itself or as its code point.
  const ViewOptions range = parse({"--letter", "A-Z", "f"});
  EXPECT_EQ(range.letterCharacter, U'A');
  EXPECT_EQ(range.lastCharacter, U'Z');
  EXPECT_FALSE(range.letters);
  // The two ends of a range may be spelt differently: the bytes D0 AF are U+042F in UTF-8, here
  // paired with a code point as the first end.
  EXPECT_EQ(parse({"--letter", "U+0410-\xD0\xAF", "f"}).lastCharacter, U'\u042F');
  // The dash also joins two numbers, and such a range goes to letters, so no last character may
  // appear.
  EXPECT_FALSE(parse({"--letter", "0x41-0x5A", "f"}).lastCharacter);
  // A later --letter replaces the earlier one whole. If only the first character were overwritten,
  // B would be left with the old end Z.
  EXPECT_FALSE(parse({"--letter", "A-Z", "--letter", "B", "f"}).lastCharacter);
  // The literals are split before the e because a hexadecimal escape takes every hexadecimal digit
  // that follows: \x9Fe would be read as one escape.
  EXPECT_EQ(parse({"--text",
                   "Gr\xC3\xBC\xC3\x9F"
                   "e\nx",
                   "f"})
                .text,
            "Gr\xC3\xBC\xC3\x9F"
            "e\nx");
  // A text is taken composed: u and a combining diaeresis are \u00FC; a mark that composes
  // with nothing stays.
  EXPECT_EQ(parse({"--text", "Gru\xCC\x88\xC3\x9F x\xCC\x81", "f"}).text,
            "Gr\xC3\xBC\xC3\x9F x\xCC\x81");
  // Each end of a range is composed too: e and the combining acute accent, two code points, become
  // the single U+00E9.
  EXPECT_EQ(parse({"--letter", "a\xCC\x81-e\xCC\x81", "f"}).lastCharacter, U'\u00E9');
  // The last --letter holds.
  EXPECT_EQ(parse({"--letter", "A", "--letter", "7", "f"}).letterCharacter, std::nullopt);
  EXPECT_EQ(parse({"--code-page", "CP850", "f"}).layout.codePage, "CP850");
  // The size is accepted with a capital X as well as a small one.
  EXPECT_EQ(parse({"--size", "8X14", "f"}).layout.size, (fonts::Size{8, 14}));
  EXPECT_EQ(parse({"--first", "0x20", "f"}).layout.first, 0x20u);
  // After a lone -- the rest are files, even one spelt like an option.
  EXPECT_EQ(parse({"--cpf", "--", "--ascii"}).files, std::vector<std::string>{"--ascii"});
  EXPECT_EQ(parse({"a.pfn", "--ascii", "b.cpf"}).files,
            (std::vector<std::string>{"a.pfn", "b.cpf"}));
  // Naming the same kind twice is no conflict; only --pfn together with --cpf is refused.
  EXPECT_EQ(parse({"--cpf", "--cpf", "f"}).kind, FontKind::cpf);
  EXPECT_EQ(parse({"-"}).files, std::vector<std::string>{"-"});
  // An image to standard output, and a file whose name begins with a dash, as ./-NAME.
  EXPECT_EQ(parse({"--png", "-", "f"}).png, "-");
  EXPECT_EQ(parse({"--png", "./--scale", "f"}).png, "./--scale");
  // After an equals sign the value is taken as it stands, so the leading dashes need no ./ before
  // them. As a separate argument the same name is refused.
  EXPECT_EQ(parse({"--png=--scale", "f"}).png, "--scale");
  // --columns fills the same field as --width.
  EXPECT_EQ(parse({"--columns", "50", "f"}).width, 50u);
  // --color alone is always; WHEN as ls and grep take it.
  const struct {
    std::string_view argument;
    ColorWhen when;
  } colors[] = {{"f", ColorWhen::automatic},
                {"--color", ColorWhen::always},
                {"--color=always", ColorWhen::always},
                {"--colour=never", ColorWhen::never},
                {"--color=auto", ColorWhen::automatic},
                {"--color=tty", ColorWhen::automatic}};
  // The first row has no color option, so its command line is the file f twice, which is accepted
  // as two files and leaves the color at its default.
  for (const auto& c : colors) EXPECT_EQ(parse({c.argument, "f"}).color, c.when) << c.argument;
  // --color takes no next argument: the file is a file.
  EXPECT_EQ(parse({"--color", "never"}).files, std::vector<std::string>{"never"});
}

TEST(ViewOptions, HelpAndVersionTakeEffectWhereTheyStand) {
  EXPECT_TRUE(parse({"--help"}).help);
  // The unknown option after -h is not reported: help ends the reading of the command line where
  // it stands.
  EXPECT_TRUE(parse({"-h", "--no-such-option"}).help);
  EXPECT_TRUE(parse({"font.cpf", "--version"}).version);
  EXPECT_FALSE(parse({"font.cpf", "--version"}).help);
}

TEST(ViewOptions, AWrongCommandLineIsAUsageFailureThatNamesTheFault) {
  // The text ends in "not " so that each case only adds the refused value in quotes.
  const std::string letterHelp =
      "--letter takes a letter number or a range N-M, each in decimal or as 0x and "
      "hexadecimal, or a character or a range of them, each as itself or as U+XXXX, not ";
  const struct {
    std::vector<std::string_view> arguments;
    std::string message;
  } cases[] = {
      {{}, "no font file given"},
      {{"a", "b", "c"}, "two font files at the most: 'c' is one too many"},
      {{"a", "b", "--png", "o.png"},
       "--png, --letter and --text draw one font; a comparison of two takes none"},
      {{"a", "b", "--letter", "1"},
       "--png, --letter and --text draw one font; a comparison of two takes none"},
      {{"--frobnicate", "f"}, "unknown option '--frobnicate'"},
      // A misspelt option is answered with the one meant, an alias with its option's name.
      {{"--codepage", "CP850", "f"}, "unknown option '--codepage': did you mean --code-page?"},
      {{"--colours=never", "f"}, "unknown option '--colours=never': did you mean --color?"},
      {{"--sacle", "2", "f"}, "unknown option '--sacle': did you mean --scale?"},
      {{"--le", "f"}, "unknown option '--le': did you mean --letter?"},
      {{"--p", "f"}, "unknown option '--p'"},  // --pfn and --png as near
      // A value that looks like an option: a file of that name is written ./NAME.
      {{"--png", "--scale", "4", "f"},
       "--png takes the image's name; '--scale' looks like an option: write ./--scale for a "
       "file of that name"},
      {{"--code-page", "-x", "f"},
       "--code-page takes the name of a code page; '-x' looks like an option"},
      {{"f", "--color=sometimes"}, "--color takes always, never or auto, not 'sometimes'"},
      {{"-x", "f"}, "unknown option '-x'"},
      {{"f", "--ascii=yes"}, "option '--ascii' takes no value"},
      {{"--pfn", "--cpf", "f"}, "--pfn and --cpf exclude each other"},
      {{"--code-page", "CP850", "f", "--first", "0"}, "--first and --code-page exclude each other"},
      {{"f", "--letter"}, "option '--letter' needs a value"},
      {{"f", "--letter", "-1"}, letterHelp + "'-1'"},
      {{"f", "--letter", "0x"}, letterHelp + "'0x'"},
      {{"f", "--letter", "12a"}, letterHelp + "'12a'"},
      {{"f", "--letter", "5-3"}, letterHelp + "'5-3'"},
      {{"f", "--letter", "3-"}, letterHelp + "'3-'"},
      {{"f", "--letter", "1-2-3"}, letterHelp + "'1-2-3'"},
      {{"f", "--letter", "ab"}, letterHelp + "'ab'"},
      {{"f", "--letter", "U+"}, letterHelp + "'U+'"},
      {{"f", "--letter", "U+110000"}, letterHelp + "'U+110000'"},
      {{"f", "--letter", "\xC3"}, letterHelp + "'\\xC3'"},
      {{"a", "b", "--letter", "U+00E9"},
       "--png, --letter and --text draw one font; a comparison of two takes none"},
      {{"f", "--code-page="}, "--code-page takes the name of a code page"},
      {{"f", "--letter", "Z-A"}, letterHelp + "'Z-A'"},
      {{"a", "b", "--text", "Hi"},
       "--png, --letter and --text draw one font; a comparison of two takes none"},
      {{"f", "--text", "Hi", "--letter", "A"}, "--letter and --text exclude each other"},
      {{"f", "--text", "caf\xE9"}, "--text takes text in UTF-8, not 'caf\\xE9'"},
      {{"f", "--size", "8"}, "--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not '8'"},
      {{"f", "--first", "-1"},
       "--first takes a glyph number, in decimal or as 0x and hexadecimal, not '-1'"},
      {{"f", "--size", "0x16"},
       "--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not '0x16'"},
      {{"f", "--png="}, "--png needs the name of the image to write"},
      {{"f", "--png", "o.png", "--scale", "0"},
       "--scale takes a whole number from 1 to 16, not '0'"},
      {{"f", "--png", "o.png", "--scale", "17"},
       "--scale takes a whole number from 1 to 16, not '17'"},
      {{"f", "--scale", "2"}, "--scale is the scale of the --png image"},
      {{"f", "--columns", "0"}, "--columns takes a number of columns, not '0'"},
      {{"f", "--width", "wide"}, "--columns takes a number of columns, not 'wide'"},
      // What is shown of an argument cannot drive the terminal.
      {{"--\x1b]0;x\a", "f"}, "unknown option '--\\x1B]0;x\\x07'"},
  };
  // A case passes only by way of the catch: a parse that returns reaches ADD_FAILURE, which names
  // the message that was due. An exception of another type is not caught here, and the test
  // framework reports it as a failure.
  for (const auto& c : cases) {
    try {
      parse(c.arguments);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const toolkit::ToolFailure& failure) {
      EXPECT_EQ(failure.message, c.message);
      // The message alone would not tell a wrong command line from trouble with a file, so the
      // usage mark is checked as well.
      EXPECT_TRUE(failure.usage) << c.message;
    }
  }
}

TEST(ViewOptions, TheHelpFitsEightyColumns) {
  std::string_view text = usageText();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The newline is left out of the count. The length is in bytes, so a character outside ASCII
    // would count as more than one column.
    EXPECT_LE(text.substr(0, end).size(), 80u) << text.substr(0, end);
    text.remove_prefix(end + 1);
  }
}

}  // namespace
}  // namespace korvane::view
