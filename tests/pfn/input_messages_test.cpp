// What both tools say of an input they cannot take, or take as it is read rather than as its
// size on stat says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "pfn_runner.h"
#include "support/font_builders.h"
#include "support/runs/whole_run.h"
#include "toolkit/fonts/readers/freetype_face.h"

namespace korvane::testing {
namespace {

RunResult runView(const std::vector<std::string>& arguments, const std::filesystem::path& dir) {
  return runBuilt(KORVANE_VIEW_BINARY, arguments, dir);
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
      // Empty files whose names tell a font's kind: said to be empty, by either tool.
      {"empty.pcf", "", "empty.pcf: an empty file, not a font",
       "empty.pcf: an empty file, not a font"},
      {"empty.ttf", "", "empty.ttf: an empty file, not a font",
       "empty.ttf: an empty file, not a font"},
      {"empty.psf", "", "empty.psf: an empty file, not a font",
       "empty.psf: an empty file, not a font"},
      {"nothing.bdf.gz", gzipped(""),
       "nothing.bdf.gz: a gzip stream that unpacks to nothing, not a font",
       "nothing.bdf.gz: a gzip stream that unpacks to nothing, not a font"},
      {"cut.pcf", pcf, "cut.pcf: a PCF font cut short: its tables reach past the file's 64 bytes",
       "cut.pcf: a PCF font cut short: its tables reach past the file's 64 bytes"},
      // 40,000 glyphs that FreeType would hold in more memory than the tools allow it.
      {"big.bdf", blankLargeBdf(40000),
       "big.bdf: a font that FreeType would take more than the tools' limit of " + budget +
           " MiB of memory to read",
       "big.bdf: a font that FreeType would take more than the tools' limit of " + budget +
           " MiB of memory to read"},
  };
  for (const Case& each : cases) {
    writeFile(dir / each.name, each.content);
    const RunResult pfn = runPfn({each.name, "out.pfn"}, dir.path());
    EXPECT_EQ(pfn.errors, "korvane-pfn: " + each.pfnSays + "\n") << each.name;
    EXPECT_EQ(pfn.exitStatus, 1) << each.name;
    if (each.viewSays.empty()) continue;
    const RunResult view = runView({each.name}, dir.path());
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
  const RunResult view = runView({environ}, dir.path());
  EXPECT_EQ(view.errors.find("an empty file"), std::string::npos) << view.errors;
  EXPECT_FALSE(view.output.empty());
  const RunResult pfn = runPfn({"--sheet", environ, "out.sheet"}, dir.path());
  EXPECT_EQ(pfn.errors.find("shorter than"), std::string::npos) << pfn.errors;
  // Both tell it by what it holds, the same kind.
  const bool cpf = view.output.starts_with("CPF");
  EXPECT_TRUE(cpf || view.output.starts_with("PFN")) << view.output.substr(0, 80);
}

}  // namespace
}  // namespace korvane::testing
