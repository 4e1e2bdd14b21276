// Whole runs of korvane-pfn writing a CPF out as a BDF, hex or console font: each read back by
// the same code page gives the same letters, the other systems' tools take what it writes
// (bdftopcf the BDF, psfgettable the console font's table), and a letter that goes by no
// character is kept or named.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// A PFN's letters as 256 of them, those it lacks clear: what a font read by a code page gives.
std::string lettersOf256(const std::string& pfn) {
  std::string letters = pfn.substr(layout::headerLength);
  letters.resize(256 * layout::pfnLetterLength, '0');
  return letters;
}

RunResult runTool(const std::string& program, const std::vector<std::string>& arguments,
                  const fs::path& dir) {
  RunOptions options;
  options.program = program;
  options.arguments = arguments;
  options.workingDir = dir;
  return runProgram("", options);
}

// What psfgettable lists of a console font's table: each glyph's code points, "U+00e9".
std::map<std::size_t, std::string> tableListed(const std::string& listing) {
  std::map<std::size_t, std::string> table;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == line.npos || tab + 1 == line.size()) continue;
    table[std::stoul(line.substr(0, tab), nullptr, 16)] = line.substr(tab + 1);
  }
  return table;
}

// The table a CPF's letters carry by a code page: each letter's character, but an empty
// letter's control code, and a character that an earlier letter carries already.
std::map<std::size_t, std::string> expectedTable(const std::string& cpf,
                                                 const std::string& codePage, bool pc) {
  const auto page = codePageOf(codePage, pc);
  std::map<std::size_t, std::string> table;
  std::set<char32_t> taken;
  for (std::size_t byte = 0; layout::cpfLetterOffset(byte + 1) < cpf.size(); ++byte) {
    const std::optional<char32_t> character = page[byte];
    if (!character) continue;
    const std::string letter = cpf.substr(layout::cpfLetterOffset(byte), layout::cpfLetterLength);
    const bool empty = letter == std::string(layout::cpfLetterLength, '\0');
    const bool control = *character < 0x20 || (*character >= 0x7F && *character < 0xA0);
    if ((empty && control) || !taken.insert(*character).second) continue;
    char text[16];
    std::snprintf(text, sizeof text, "U+%04x", static_cast<unsigned>(*character));
    table[byte] = text;
  }
  return table;
}

TEST(WrittenFonts, ACpfGoesOutAsEachKindAndComesBackByItsCodePageAsTheSameLetters) {
  NEED_PACKAGES("console-setup-linux", "xfonts-base", "xfonts-utils", "kbd");
  const struct {
    std::string font;  // a font that korvane-pfn makes a PFN of, or "" for the example's
    std::string codePage;
    bool pc;
  } cases[] = {
      {"", "CP850", true},
      {"/usr/share/consolefonts/Lat15-Fixed16.psf.gz", "CP850", true},
      {"/usr/share/consolefonts/CyrKoi-Fixed16.psf.gz", "KOI8-R", false},
      {"/usr/share/fonts/X11/misc/7x14-ISO8859-1.pcf.gz", "ISO-8859-1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font + " by " + c.codePage);
    ScratchDir dir;
    if (c.font.empty()) {
      writeFile(dir / "FONT.PFN", exampleFile("korvane.pfn"));
    } else {
      // Characters the font lacks are said, and their letters are empty.
      runPfn({"--code-page", c.codePage, c.font, "FONT.PFN"}, dir.path());
      ASSERT_TRUE(fs::exists(dir / "FONT.PFN"));
    }
    const std::string letters = lettersOf256(readFile(dir / "FONT.PFN"));
    writeFile(dir / "font.cpf", convertWithKorvane(dir.path(), "FONT.PFN"));

    for (const std::string kind : {"bdf", "hex", "psf"}) {
      SCOPED_TRACE(kind);
      const std::string out = "out." + kind;
      const RunResult written =
          runPfn({"--" + kind, "--code-page", c.codePage, "font.cpf", out}, dir.path());
      ASSERT_EQ(written.exitStatus, 0) << written.errors;
      EXPECT_EQ(written.errors, "");
      std::vector<std::string> readBack = {out};
      if (kind == "bdf") {
        ASSERT_EQ(runTool("/usr/bin/bdftopcf", {"-o", "out.pcf", out}, dir.path()).exitStatus, 0);
        readBack.push_back("out.pcf");
      }
      if (kind == "psf") {
        const RunResult listed = runTool("/usr/bin/psfgettable", {out}, dir.path());
        ASSERT_EQ(listed.exitStatus, 0) << listed.errors;
        EXPECT_EQ(tableListed(listed.output),
                  expectedTable(readFile(dir / "font.cpf"), c.codePage, c.pc));
      }
      // Read back with the fonts' own glyphs alone: nothing drawn or borrowed in where a
      // character has no glyph.
      for (const std::string& font : readBack) {
        fs::remove(dir / "back.pfn");
        runPfn({"--exact", "--code-page", c.codePage, font, "back.pfn"}, dir.path());
        EXPECT_EQ(lettersOf256(readFile(dir / "back.pfn")), letters) << font;
      }
    }
  }
}

TEST(WrittenFonts, WithoutACodePageEachLetterGoesOutByItsOwnCode) {
  NEED_PACKAGES("xfonts-utils");
  ScratchDir dir;
  writeFile(dir / "k.cpf", exampleFile("korvane-expected.cpf"));
  ASSERT_EQ(runPfn({"--hex", "k.cpf", "k.hex"}, dir.path()).exitStatus, 0);
  const std::string hex = readFile(dir / "k.hex");
  EXPECT_TRUE(hex.starts_with("0000:0000C3C6CCD8F0E0F0D8CCC6C3000000\n0001:")) << hex;
  EXPECT_EQ(std::count(hex.begin(), hex.end(), '\n'), 7);
  // Read in its own order, it is the example's seven letters.
  ASSERT_EQ(runPfn({"--first", "0", "k.hex", "back.pfn"}, dir.path()).exitStatus, 0);
  const std::string example = exampleFile("korvane.pfn");
  EXPECT_EQ(readFile(dir / "back.pfn").substr(0, example.size()), example);

  ASSERT_EQ(runPfn({"--bdf", "k.cpf", "k.bdf"}, dir.path()).exitStatus, 0);
  const std::string bdf = readFile(dir / "k.bdf");
  for (const std::string line : {"CHARSET_REGISTRY \"KORVANE\"\n", "CHARS 7\n", "ENCODING 6\n"}) {
    EXPECT_NE(bdf.find(line), bdf.npos) << line;
  }
  EXPECT_EQ(runTool("/usr/bin/bdftopcf", {"-o", "k.pcf", "k.bdf"}, dir.path()).exitStatus, 0);
}

// A CPF of a letter at `byte` drawn as a box, and a letter at `other` drawn as a bar.
std::string cpfOf(std::size_t byte, std::size_t other) {
  std::string cpf = exampleFile("korvane-expected.cpf").substr(0, layout::headerLength);
  cpf.resize(layout::cpfLetterOffset(256), '\0');
  cpf.replace(layout::cpfLetterOffset(byte), 4, "\xFF\x81\x81\xFF");
  cpf.replace(layout::cpfLetterOffset(other), 2, "\x18\x18");
  return cpf;
}

TEST(WrittenFonts, ALetterDrawnWithNoCharacterOfItsOwnIsKeptByItsCodeOrNamed) {
  const struct {
    std::string codePage;
    std::size_t byte;  // a letter that carries no character
    std::size_t other;
    std::string why;
  } cases[] = {
      {"CP1252", 0x81, 0x41, "a byte of no character"},
      {"CP850", 0xF4, 0x14, "U+00B6, which 0x14 carries drawn otherwise"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ScratchDir dir;
    writeFile(dir / "f.cpf", cpfOf(c.byte, c.other));
    const RunResult bdf =
        runPfn({"--bdf", "--code-page", c.codePage, "f.cpf", "f.bdf"}, dir.path());
    EXPECT_EQ(bdf.exitStatus, 0) << bdf.errors;
    const std::string text = readFile(dir / "f.bdf");
    EXPECT_NE(text.find("ENCODING -1 " + std::to_string(c.byte) + "\n"), text.npos);
    EXPECT_EQ(text.find("ENCODING -1 ", text.find("ENCODING -1 ") + 1), text.npos) << text;

    const RunResult hex =
        runPfn({"--hex", "--code-page", c.codePage, "f.cpf", "f.hex"}, dir.path());
    EXPECT_EQ(hex.exitStatus, 1);
    char code[8];
    std::snprintf(code, sizeof code, "0x%02zX", c.byte);
    EXPECT_EQ(hex.errors,
              "korvane-pfn: f.cpf: 1 letter left out, drawn but with no character of "
              "their own: " +
                  std::string(code) + "\n");
  }
  // The same drawing as the letter that carries its character is no drawing of its own.
  ScratchDir dir;
  std::string cpf = cpfOf(0x14, 0x41);
  cpf.replace(layout::cpfLetterOffset(0xF4), 4, "\xFF\x81\x81\xFF");
  writeFile(dir / "f.cpf", cpf);
  const RunResult hex = runPfn({"--hex", "--code-page", "CP850", "f.cpf", "f.hex"}, dir.path());
  EXPECT_EQ(hex.exitStatus, 0) << hex.errors;
  ASSERT_EQ(runPfn({"--bdf", "--code-page", "CP850", "f.cpf", "f.bdf"}, dir.path()).exitStatus, 0);
  EXPECT_EQ(readFile(dir / "f.bdf").find("ENCODING -1"), std::string::npos);
}

TEST(WrittenFonts, TheSheetOfACpfByACodePageNamesEachLettersCharacter) {
  ScratchDir dir;
  writeFile(dir / "k.cpf", exampleFile("korvane-expected.cpf"));
  const RunResult sheet = runPfn({"--sheet", "--code-page", "CP850", "k.cpf"}, dir.path());
  ASSERT_EQ(sheet.exitStatus, 0) << sheet.errors;
  EXPECT_NE(sheet.output.find("\nletter 0x01 ; U+263A \u263A\n"), std::string::npos);
  EXPECT_NE(sheet.output.find("\nletter 0x06 ; U+2660 \u2660\n"), std::string::npos);
  // The comments are no part of the letters: the sheet makes the same PFN.
  const std::string example = exampleFile("korvane.pfn");
  EXPECT_EQ(runPfn({"-", "-"}, dir.path(), sheet.output).output, example);
}

TEST(WrittenFonts, EachWrongRequestIsRefusedWithItsReason) {
  ScratchDir dir;
  writeFile(dir / "k.cpf", exampleFile("korvane-expected.cpf"));
  writeFile(dir / "k.sheet", exampleFile("korvane.sheet"));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--hex", "--width", "16", "k.cpf", "o.hex"},
       "k.cpf: letters 16 pixels wide; a hex font holds glyphs of 8 x 16"},
      {{"--bdf", "--size", "8x16", "k.cpf", "o.bdf"},
       "k.cpf: --size lays out a bitmap font's glyphs; a CPF holds letters already"},
      {{"--hex", "k.sheet", "o.hex"},
       "k.sheet: a sheet already; --hex takes a PFN, CPF or bitmap font"},
      {{"--bdf", "--code-page", "NO-SUCH-PAGE", "k.cpf", "o.bdf"},
       "no code page 'NO-SUCH-PAGE' that iconv knows; 'iconv -l' lists the names"},
      {{"k.cpf", "o.pfn"},
       "k.cpf: a CPF holds letters already; a PFN is made of a sheet or a bitmap font, and "
       "--sheet, --psf, --bdf or --hex takes a CPF"},
  };
  for (const auto& c : cases) {
    const RunResult run = runPfn(c.arguments, dir.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, "korvane-pfn: " + c.message + "\n");
  }
  EXPECT_EQ(fs::exists(dir / "o.hex") || fs::exists(dir / "o.bdf"), false);
}

}  // namespace
}  // namespace korvane::testing
