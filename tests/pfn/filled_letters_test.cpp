// What korvane-pfn fills the letters that a font lacks with: look-alikes, composed accents and
// drawn line graphics, against the fonts' own glyphs (--exact) and against Debian's BDF-to-PSF
// converter with its standard equivalents on the same font and the same characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"
#include "toolkit/fonts/face/code_page.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

bool isPrintable(char32_t character) {
  return character >= 0x20 && !(character >= 0x7F && character < 0xA0);
}

// The bytes of the lines that list missing characters ("  0x41 U+0041 A").
std::set<std::size_t> missingBytes(const std::string& errors) {
  std::set<std::size_t> bytes;
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  0x")) bytes.insert(std::stoul(line.substr(2, 4), nullptr, 16));
  }
  return bytes;
}

// The bytes that a note names as filled ("korvane-pfn: FONT: 0xB0 А U+0410 from A U+0041").
std::set<std::size_t> filledBytes(const std::string& errors, const std::string& font) {
  std::set<std::size_t> bytes;
  std::istringstream in(errors);
  const std::string prefix = "korvane-pfn: " + font + ": 0x";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(prefix)) continue;
    const bool named = line.find(" from ") != line.npos || line.find(" composed of ") != line.npos;
    EXPECT_TRUE(named) << line;
    bytes.insert(std::stoul(line.substr(prefix.size() - 2, 4), nullptr, 16));
  }
  return bytes;
}

// How many of the characters the converter leaves without a glyph: those of the set that its
// screen font map does not list.
std::size_t emptyInTheConverter(const fs::path& dir, const std::vector<char32_t>& characters) {
  std::vector<std::string> names;
  std::string set;
  for (const char32_t character : characters) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    names.emplace_back(name);
    set += names.back() + "\n";
  }
  writeFile(dir / "page.set", set);
  RunOptions options;
  options.program = "/usr/bin/bdf2psf";
  options.arguments = {"font.bdf",  "/usr/share/bdf2psf/standard.equivalents",
                       ":page.set", "256",
                       "out.psf",   "out.sfm"};
  options.workingDir = dir;
  EXPECT_EQ(runProgram("", options).exitStatus, 0);
  std::set<std::string> mapped;
  std::istringstream in(readFile(dir / "out.sfm"));
  for (std::string word; in >> word;) {
    for (char& ch : word) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    mapped.insert(word);
  }
  return static_cast<std::size_t>(std::count_if(
      names.begin(), names.end(), [&](const std::string& name) { return !mapped.contains(name); }));
}

TEST(FilledLetters, TheX11FontLeavesFewerLettersEmptyThanTheConverterEachFilledOneNamed) {
  for (const char* package : {"xfonts-base", "pcf2bdf", "bdf2psf"}) {
    if (!installed(package)) GTEST_SKIP() << "the package " << package << " is not installed";
  }
  ScratchDir dir;
  const std::string font = "/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz";
  writeFile(dir.path() / "font.pcf", unpackedFile(font));
  RunOptions pcf2bdf;
  pcf2bdf.program = "/usr/bin/pcf2bdf";
  pcf2bdf.arguments = {"-o", (dir.path() / "font.bdf").string(),
                       (dir.path() / "font.pcf").string()};
  ASSERT_EQ(runProgram("", pcf2bdf).exitStatus, 0);
  for (const std::string codePage : {"ISO-8859-5", "ISO-8859-2", "KOI8-R", "CP437"}) {
    SCOPED_TRACE(codePage);
    const RunResult own =
        runPfn({"--exact", "--code-page", codePage, "font.bdf", "own.pfn"}, dir.path());
    const RunResult filled =
        runPfn({"--code-page", codePage, "font.bdf", "filled.pfn"}, dir.path());
    const std::set<std::size_t> lacking = missingBytes(own.errors);
    const std::set<std::size_t> empty = missingBytes(filled.errors);
    const std::set<std::size_t> named = filledBytes(filled.errors, "font.bdf");
    // Every letter the font lacks is filled and named, drawn by rule, or still missing; the
    // letters it has are its own.
    const std::string ownLetters = readFile(dir.path() / "own.pfn");
    const std::string filledLetters = readFile(dir.path() / "filled.pfn");
    const fonts::CodePage page = fonts::codePageNamed(codePage);
    std::vector<char32_t> printable;
    for (std::size_t byte = 0; byte < 256; ++byte) {
      const std::optional<char32_t> character = page.characters[byte];
      if (character && isPrintable(*character)) printable.push_back(*character);
      const std::string mine = filledLetters.substr(layout::pfnLetterOffset(byte), 128);
      const bool drawn = character && *character >= 0x2500 && *character <= 0x259F;
      if (byte == 0 || drawn || !lacking.contains(byte)) {
        if (byte != 0 && !drawn) {
          EXPECT_EQ(mine, ownLetters.substr(layout::pfnLetterOffset(byte), 128)) << byte;
        }
        continue;
      }
      EXPECT_NE(named.contains(byte), empty.contains(byte)) << byte;
      if (named.contains(byte)) {
        EXPECT_NE(mine, std::string(128, '0')) << byte;
      }
    }
    EXPECT_LT(empty.size(), emptyInTheConverter(dir.path(), printable));
    EXPECT_EQ(filled.exitStatus, empty.empty() ? 0 : 1) << filled.errors;
  }
}

// The user's look-alikes come before the project's own, and a file with a line that is none is
// refused before anything is written.
TEST(FilledLetters, TheUsersLookAlikesComeFirstAndABadFileIsRefused) {
  const std::string font = "/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz";
  if (!installed("xfonts-base")) GTEST_SKIP() << "the package xfonts-base is not installed";
  ScratchDir dir;
  const RunResult own = runPfn({font, "own.pfn"}, dir.path());
  EXPECT_NE(own.errors.find(": 0x07 \u2022 U+2022 from \u00B7 U+00B7\n"), std::string::npos)
      << own.errors;
  writeFile(dir.path() / "eq.txt", "# the bullet as a small o\nU+2022 U+006F  # o\n");
  const RunResult users = runPfn({"--look-alikes", "eq.txt", font, "users.pfn"}, dir.path());
  EXPECT_NE(users.errors.find(": 0x07 \u2022 U+2022 from o U+006F\n"), std::string::npos)
      << users.errors;
  EXPECT_EQ(readFile(dir.path() / "users.pfn").substr(layout::pfnLetterOffset(7), 128),
            readFile(dir.path() / "users.pfn").substr(layout::pfnLetterOffset('o'), 128));
  writeFile(dir.path() / "bad.txt", "U+2022 U+006F\nU+2022 o\n");
  const RunResult bad = runPfn({"--look-alikes", "bad.txt", font, "bad.pfn"}, dir.path());
  EXPECT_EQ(bad.errors,
            "korvane-pfn: bad.txt, line 2: o is not a character written U+ and 4 to 6 "
            "hexadecimal digits\n");
  EXPECT_EQ(bad.exitStatus, 1);
  EXPECT_FALSE(fs::exists(dir.path() / "bad.pfn"));
  const RunResult missing = runPfn({"--look-alikes", "none.txt", font, "bad.pfn"}, dir.path());
  EXPECT_EQ(missing.errors, "korvane-pfn: none.txt: No such file or directory\n");
}

}  // namespace
}  // namespace korvane::testing
