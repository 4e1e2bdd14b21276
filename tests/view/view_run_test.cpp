// Whole runs of the built korvane-view with redirected streams, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "version.h"
#include "view/png_sheet.h"
#include "view/view_font.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

std::string golden(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests" / "view" / "data" / name);
}

TEST(ViewRun, TheExampleFontsDrawAsTheGoldenSheets) {
  const struct {
    std::string font;
    std::vector<std::string> options;
    std::string sheet;
  } cases[] = {
      {"korvane-expected.cpf", {}, "korvane-cpf.sheet"},
      {"korvane-expected.cpf", {"--ascii"}, "korvane-cpf.ascii"},
      {"korvane.pfn", {}, "korvane-pfn.sheet"},
      {"korvane.pfn", {"--ascii"}, "korvane-pfn.ascii"},
      {"korvane-expected.cpf", {"--letter", "0x2"}, "korvane-cpf-letter-2.large"},
      {"korvane.pfn", {"--letter=2", "--ascii"}, "korvane-pfn-letter-2.ascii"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    arguments.push_back(c.font);
    const RunResult result = runView(arguments, examplePath(""));
    EXPECT_EQ(result.output, golden(c.sheet)) << c.sheet;
    EXPECT_EQ(result.errors, "") << c.sheet;
    EXPECT_EQ(result.exitStatus, 0) << c.sheet;
  }
}

TEST(ViewRun, EachBadInputGetsItsMessageAndStatusOne) {
  ScratchDir dir;
  std::filesystem::create_directory(dir / "fonts");
  writeFile(dir / "tiny.cpf", "KORV\x1b");
  writeFile(dir / "empty.cpf", "");
  writeFile(dir / "header.cpf", testHeader);
  const std::string cpf = readFile(examplePath("korvane-expected.cpf"));
  writeFile(dir / "font.cpf", cpf);
  writeFile(dir / "odd.cpf", cpf + "1234567");
  writeFile(dir / "odd.pfn", readFile(examplePath("korvane.pfn")) + "0");
  const std::string cpfSheet = golden("korvane-cpf.ascii");
  const std::string pfnSheet = golden("korvane-pfn.ascii");
  const std::string tryHelp = "Try 'korvane-view --help' for more information.\n";

  const struct {
    std::vector<std::string> arguments;
    std::string errors;
    std::string output;
  } cases[] = {
      {{"missing.cpf"}, "korvane-view: missing.cpf: No such file or directory\n", ""},
      {{"fonts"}, "korvane-view: fonts: Is a directory\n", ""},
      {{"tiny.cpf"}, "korvane-view: tiny.cpf: 5 bytes, shorter than the 9-byte header\n", ""},
      {{"empty.cpf"}, "korvane-view: empty.cpf: 0 bytes, shorter than the 9-byte header\n", ""},
      {{"--ascii", "odd.cpf"},
       "korvane-view: odd.cpf: 7 bytes left over after the last whole letter of 16 bytes\n",
       cpfSheet},
      {{"--ascii", "odd.pfn"},
       "korvane-view: odd.pfn: 1 byte left over after the last whole letter of 128 bytes\n",
       pfnSheet},
      {{"--letter", "8", "font.cpf"},
       "korvane-view: font.cpf: no letter 08 (8): the file holds 8 letters\n",
       ""},
      {{"--png", "out.png", "header.cpf"},
       "korvane-view: no letters to draw: the file holds its header only\n",
       ""},
      {{"--png", "fonts", "font.cpf"}, "korvane-view: fonts: Is a directory\n", ""},
      {{"--colour", "font.cpf"}, "korvane-view: unknown option '--colour'\n" + tryHelp, ""},
      {{}, "korvane-view: no font file named\n" + tryHelp, ""},
      {{"a.cpf", "b.cpf"},
       "korvane-view: one font file at a time: 'b.cpf' is one too many\n" + tryHelp,
       ""},
  };
  for (const auto& c : cases) {
    const RunResult result = runView(c.arguments, dir.path());
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.output, c.output) << c.errors;
    EXPECT_EQ(result.exitStatus, 1) << c.errors;
  }
}

TEST(ViewRun, AFileTheUserMayNotReadIsNamedWithTheCause) {
  ScratchDir dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  writeFile(dir / "locked.cpf", readFile(examplePath("korvane-expected.cpf")));
  chmod((dir / "locked.cpf").c_str(), 0600);
  const RunResult result = runView({"locked.cpf"}, dir.path(),
                                   {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  EXPECT_EQ(result.errors, "korvane-view: locked.cpf: Permission denied\n");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.exitStatus, 1);
}

TEST(ViewRun, ADrawingThatCannotBeWrittenIsAFailure) {
  const RunResult result =
      runView({"korvane.pfn"}, examplePath(""), {"sh", "-c", "exec \"$0\" \"$@\" > /dev/full"});
  EXPECT_EQ(result.errors, "korvane-view: standard output: No space left on device\n");
  EXPECT_EQ(result.exitStatus, 1);
}

TEST(ViewRun, HeaderBytesCannotDriveTheTerminal) {
  ScratchDir dir;
  writeFile(dir / "sly.cpf", std::string("\x1b]0;x\x07\x1b[2", 9) + std::string(16, '\xFF'));
  const RunResult result = runView({"sly.cpf"}, dir.path());
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.output.find('\x07'), std::string::npos);
  EXPECT_NE(result.output.find("header: 1B 5D 30 3B 78 07 1B 5B 32  .]0;x..[2\n"),
            std::string::npos)
      << result.output;
}

TEST(ViewRun, ALetterKorvaneRefusesIsAMarkedCellListedUnderTheSheet) {
  ScratchDir dir;
  std::string letters = pfnFont({{}, {}, {}});
  letters[9 + 128 + 5] = '%';
  letters.replace(9 + 256 + 64, 32, std::string(32, '9'));
  writeFile(dir / "bad.pfn", letters);
  const RunResult result = runView({"--ascii", "bad.pfn"}, dir.path());
  EXPECT_EQ(result.exitStatus, 0);
  const std::string empty = std::string(8, '.') + " ";
  const std::string blank = std::string(8, ' ') + " ";
  EXPECT_NE(result.output.find("\n" + empty + blank + std::string(8, ' ') + "\n"),
            std::string::npos);
  EXPECT_NE(result.output.find("\n" + empty + "refused  refused \n"), std::string::npos);
  const std::string refusals =
      "letter 01 (1) is not packed: korvane stops with \"Type mismatch\": a \"%\" among its "
      "pixel characters\n"
      "letter 02 (2) is not packed: korvane stops with \"Illegal function call\": a row group "
      "of 32 pixel characters worth 2^32 or more\n";
  EXPECT_TRUE(result.output.ends_with("\n\n" + refusals)) << result.output;
  // With the image, the list is all that is shown; of one letter, only that letter's line.
  EXPECT_EQ(runView({"--png", "bad.png", "bad.pfn"}, dir.path()).output, refusals);
  EXPECT_EQ(runView({"--png", "bad.png", "--letter", "2", "bad.pfn"}, dir.path()).output,
            refusals.substr(refusals.find("letter 02")));
  EXPECT_EQ(runView({"--png", "bad.png", "--letter", "0", "bad.pfn"}, dir.path()).output, "");
}

TEST(ViewRun, ThePngOfAFileHoldsItsSheet) {
  ScratchDir dir;
  const RunResult result =
      runView({"--png", (dir / "k.png").string(), "--scale=2", examplePath("korvane.pfn")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output + result.errors, "");
  // The image's pixels are checked against the letters by the image's own tests; here the file
  // is that image, byte for byte, as the library writes it.
  const view::ViewFont font =
      view::loadViewFont(readFile(examplePath("korvane.pfn")), view::FontKind::pfn);
  view::writePng(dir / "same.png", view::sheetImage(font.letters, 2));
  EXPECT_EQ(readFile(dir / "k.png"), readFile(dir / "same.png"));
}

TEST(ViewRun, HelpAndVersionAsUsual) {
  const RunResult help = runView({"--help"});
  EXPECT_TRUE(help.output.starts_with("Usage: korvane-view [OPTION]... FILE\n")) << help.output;
  EXPECT_EQ(help.exitStatus, 0);
  const RunResult version = runView({"--version"});
  EXPECT_EQ(version.output, "korvane-view " + std::string(programVersion) + "\n");
  EXPECT_EQ(version.errors, "");
  EXPECT_EQ(version.exitStatus, 0);
}

}  // namespace
}  // namespace korvane::testing
