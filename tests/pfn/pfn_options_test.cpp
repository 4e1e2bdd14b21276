// The command line of korvane-pfn: its jobs, the values of options, and what is refused.
#include "pfn/pfn_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "toolkit/failures/tool_failure.h"

namespace korvane::pfn {
namespace {

// The vector parameter lets a test write its arguments as a braced list, without the program's own
// name. The views point at string literals, which outlive the options made from them.
PfnOptions parse(const std::vector<std::string_view>& arguments) {
  return parsePfnOptions(arguments);
}

TEST(PfnOptions, ChoosesTheJobAndTakesTheFilesAndValues) {
  // With no job option the job is making a PFN, and the bare names fill input and output in the
  // order given.
  const PfnOptions make = parse({"font.sheet", "font.pfn"});
  EXPECT_EQ(make.job, Job::makePfn);
  EXPECT_EQ(make.input, "font.sheet");
  EXPECT_EQ(make.output, "font.pfn");

  // A value may be joined to its option with '=', and --width may come before the job it goes
  // with. With --sheet the output may be missing: it stays empty, which in a run means standard
  // output.
  const PfnOptions sheet = parse({"--width=16", "--sheet", "--cpf", "font.cpf"});
  EXPECT_EQ(sheet.job, Job::sheet);
  EXPECT_EQ(sheet.input, "font.cpf");
  EXPECT_EQ(sheet.output, "");
  EXPECT_EQ(sheet.width, 16u);
  EXPECT_EQ(sheet.kind, FontKind::cpf);

  // A lone '-' counts as a file name, and a job option may still follow it. After '--' nothing is
  // read as an option, so '-out.psf' can name a file.
  const PfnOptions psf = parse({"-", "--psf", "--", "-out.psf"});
  EXPECT_EQ(psf.job, Job::psf);
  EXPECT_EQ(psf.input, "-");
  EXPECT_EQ(psf.output, "-out.psf");

  // Here the value is an argument of its own, and the prefix selects base 16: 0x100 is 1 * 256 =
  // 256.
  EXPECT_EQ(parse({"--first", "0x100", "f.psf", "f.pfn"}).layout.first, 256u);
  // --help is answered although no output is named and an unknown option follows; a throw from
  // either would fail the test.
  EXPECT_TRUE(parse({"f", "--help", "--bogus"}).help);
  EXPECT_TRUE(parse({"--version"}).version);
}

TEST(PfnOptions, RefusesAWrongCommandLineWithTheReason) {
  // The name suggested for a missing output is built from the input: the folder is dropped, '.gz'
  // and the suffix before it go, and the job's own suffix is added. Of a merge such as
  // 'a.psf.gz+b.bdf' the first font gives the name, so --psf suggests 'a.psf'.
  const struct {
    std::vector<std::string_view> arguments;
    // The failure's bare text. In a whole run it is printed after 'korvane-pfn: '.
    std::string message;
  } cases[] = {
      {{}, "no font named: SHEET OUT.PFN"},
      // The file to write missing, and what it would be: the font's name in the current folder.
      {{"font.sheet"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn font.sheet "
       "font.pfn'"},
      {{"/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn "
       "/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz ter-u16n_koi8-r.pfn'"},
      {{"FONT.PSF.GZ"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn FONT.PSF.GZ "
       "FONT.pfn'"},
      {{"--psf", "a.psf.gz+b.bdf"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn --psf "
       "a.psf.gz+b.bdf a.psf'"},
      {{"-"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn - font.pfn'"},
      {{"--sheet", "a", "b", "c"}, "'c' is one file too many: --sheet FONT [OUT]"},
      {{"a", "b", "c"}, "'c' is one file too many: SHEET OUT.PFN"},
      {{"--sheet", "--psf", "a", "b"}, "--sheet and --psf exclude each other"},
      {{"--hex", "--bdf", "a", "b"}, "--hex and --bdf exclude each other"},
      {{"--bdf", "font.cpf"},
       "the file to write is missing: name it after the font, as in 'korvane-pfn --bdf font.cpf "
       "font.bdf'"},
      {{"--hex", "a", "b", "c"}, "'c' is one file too many: --hex FONT OUT.hex"},
      {{"--pfn", "--cpf", "--sheet", "a"}, "--pfn and --cpf exclude each other"},
      {{"--code-page", "CP850", "--first", "0", "a", "b"},
       "--first and --code-page exclude each other"},
      {{"--width", "12", "--sheet", "a"}, "--width takes 8, 16 or 32, not '12'"},
      {{"--sheet", "a", "--width"}, "option '--width' needs a value"},
      {{"--first=-1", "a", "b"},
       "--first takes a glyph number, in decimal or as 0x and hexadecimal, not '-1'"},
      {{"--sheet=yes", "a"}, "option '--sheet' takes no value"},
      {{"--colour", "a"}, "unknown option '--colour'"},
      // A misspelt option is answered with the one meant, where one alone is near.
      {{"--codepage", "CP850", "a", "b"}, "unknown option '--codepage': did you mean --code-page?"},
      {{"--code-pages=CP850", "a", "b"},
       "unknown option '--code-pages=CP850': did you mean --code-page?"},
      {{"--shet", "a"}, "unknown option '--shet': did you mean --sheet?"},
      {{"--widht", "8", "a", "b"}, "unknown option '--widht': did you mean --width?"},
      {{"--sz", "a"}, "unknown option '--sz'"},  // --size, --psf: as near as each other
      // A value that looks like an option is not taken for a code page's name.
      {{"--code-page", "--sheet", "a"},
       "--code-page takes the name of a code page; '--sheet' looks like an option"},
      {{"-x\x1b", "a"}, "unknown option '-x\\x1B'"},
      {{"--size", "8", "a", "b"},
       "--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not '8'"},
      {{"--size=0x16", "a", "b"},
       "--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not '0x16'"},
      {{"--code-page=", "a", "b"}, "--code-page takes the name of a code page"},
      {{"--per-row", "0", "a.png", "b"}, "--per-row takes a whole number from 1 to 4096, not '0'"},
      {{"--gap=-1", "a.png", "b"}, "--gap takes a whole number from 0 to 4096, not '-1'"},
      {{"--header", "4B 4F 5", "a.png", "b"},
       "--header takes the header's 9 bytes in hexadecimal, as a sheet writes them, not '4B 4F "
       "5'"},
      {{"--header", "4B4F52564145450810FF", "a.png", "b"},
       "--header takes the header's 9 bytes in hexadecimal, as a sheet writes them, not "
       "'4B4F52564145450810FF'"},
      {{"--cpf", "a", "b"}, "--pfn and --cpf go with --sheet, --psf, --bdf or --hex"},
  };
  for (const auto& c : cases) {
    try {
      parse(c.arguments);
      // Reached only when parse did not throw. ADD_FAILURE, unlike FAIL, does not leave the test,
      // so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const toolkit::ToolFailure& failure) {
      // Compared whole, so rewording a message in the parser means changing it here too.
      EXPECT_EQ(failure.message, c.message);
      // The flag sets a wrong command line apart from a failure in the work itself; the whole runs
      // expect status 2 and a hint at --help for the one, status 1 for the other.
      EXPECT_TRUE(failure.usage);
    }
  }
}

TEST(PfnOptions, TheHelpFitsIn80Columns) {
  std::istringstream lines{std::string(usageText())};
  // getline takes off the line break, so 79 is the text alone and one of the 80 columns stays
  // free. The size counts bytes: a character outside ASCII would count more than once.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
}  // namespace korvane::pfn
