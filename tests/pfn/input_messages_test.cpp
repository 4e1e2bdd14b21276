// What both tools say of an input they cannot take, or take as it is read rather than as its
// size on stat says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "pfn_runner.h"
#include "support/runs/whole_run.h"
#include "toolkit/fonts/readers/freetype_face.h"

namespace korvane::testing {
namespace {

RunResult runTool(const char* program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& dir) {
  RunOptions options;
  options.program = program;
  options.arguments = arguments;
  options.workingDir = dir;
  return runProgram("", options);
}

// A BDF whose glyphs FreeType would hold in more memory than the tools allow it: 40,000 glyphs
// of 255 x 255 pixels, 8 KiB each as FreeType keeps them.
std::string overBudgetBdf() {
  std::string bdf =
      "STARTFONT 2.1\nFONT -t-t-medium-r-normal--255-160-75-75-c-2550-iso10646-1\n"
      "SIZE 255 75 75\nFONTBOUNDINGBOX 255 255 0 0\nSTARTPROPERTIES 5\nFONT_ASCENT 255\n"
      "FONT_DESCENT 0\nAVERAGE_WIDTH 2550\nCHARSET_REGISTRY \"ISO10646\"\n"
      "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 40000\n";
  for (int i = 0; i < 40000; ++i) {
    bdf += "STARTCHAR g\nENCODING " + std::to_string(i + 32) +
           "\nBBX 255 255 0 0\nBITMAP\n00\nENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

TEST(InputMessages, EachInputNoToolTakesIsSaidAsWhatItIs) {
  ScratchDir dir;
  // A PCF's mark and a table of contents that lists a table past the file's end.
  std::string pcf(
      "\x01"
      "fcp\x01\x00\x00\x00",
      8);
  for (const unsigned field : {1u, 0u, 4096u, 24u}) {
    for (int i = 0; i < 4; ++i) pcf += static_cast<char>(field >> (8 * i) & 0xFF);
  }
  pcf += std::string(40, '\0');
  const std::string budget = std::to_string(fonts::mostFreeTypeBytes >> 20);
  struct Case {
    std::string name;
    std::string content;
    std::string pfnSays;   // korvane-pfn's plain job
    std::string viewSays;  // korvane-view's drawing; empty where it draws the file
  };
  const Case cases[] = {
      {"empty", "", "empty: 0 bytes, shorter than the 9-byte header",
       "empty: an empty file, of which korvane reads no letter"},
      {"short", "abc", "short: 3 bytes, shorter than the 9-byte header", ""},
      {"cut.pcf", pcf, "cut.pcf: a PCF font cut short: its tables reach past the file's 64 bytes",
       "cut.pcf: a PCF font cut short: its tables reach past the file's 64 bytes"},
      {"big.bdf", overBudgetBdf(),
       "big.bdf: a font that FreeType would take more than the tools' limit of " + budget +
           " MiB of memory to read",
       "big.bdf: a font that FreeType would take more than the tools' limit of " + budget +
           " MiB of memory to read"},
  };
  for (const Case& each : cases) {
    writeFile(dir / each.name, each.content);
    const RunResult pfn = runTool(KORVANE_PFN_BINARY, {each.name, "out.pfn"}, dir.path());
    EXPECT_EQ(pfn.errors, "korvane-pfn: " + each.pfnSays + "\n") << each.name;
    EXPECT_EQ(pfn.exitStatus, 1) << each.name;
    if (each.viewSays.empty()) continue;
    const RunResult view = runTool(KORVANE_VIEW_BINARY, {each.name}, dir.path());
    EXPECT_EQ(view.errors, "korvane-view: " + each.viewSays + "\n") << each.name;
    EXPECT_EQ(view.exitStatus, 1) << each.name;
  }
}

TEST(InputMessages, AFileOfNoSizeThatGivesBytesWhenReadIsReadAlikeByBoth) {
  // /proc's files say size 0 and give their bytes when read: both tools read what they give.
  const std::string environ = "/proc/self/environ";
  struct stat status {};
  if (stat(environ.c_str(), &status) != 0 || status.st_size != 0) {
    GTEST_SKIP() << environ << " is not a file of size 0 here";
  }
  ScratchDir dir;
  const RunResult view = runTool(KORVANE_VIEW_BINARY, {environ}, dir.path());
  EXPECT_EQ(view.errors.find("an empty file"), std::string::npos) << view.errors;
  EXPECT_FALSE(view.output.empty());
  const RunResult pfn = runTool(KORVANE_PFN_BINARY, {"--sheet", environ, "out.sheet"}, dir.path());
  EXPECT_EQ(pfn.errors.find("0 bytes"), std::string::npos) << pfn.errors;
  // Both tell it by what it holds, the same kind.
  const bool cpf = view.output.starts_with("CPF");
  EXPECT_TRUE(cpf || view.output.starts_with("PFN")) << view.output.substr(0, 80);
}

}  // namespace
}  // namespace korvane::testing
