// Every bitmap font of Debian's font packages whose cell fits a letter of 8 x 16, through
// korvane-pfn into a PFN and through korvane into a CPF: each letter the glyph of its character
// in the code page, placed as the manual says, and the characters no font has listed exactly.
// Each font is held against the tests' own reading of it: a PCF as the BDF text that pcf2bdf
// writes of it, a console font's and a hex font's bytes as the tests read them, CP437 as its
// chart is typed in support/cp437.h. korvane-view compares each font with the CPF made of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"
#include "support/cp437.h"
#include "support/runs/peak_memory.h"
#include "toolkit/fonts/face/character_text.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;
using layout::cpfLetterOffset;
using layout::pfnLetterOffset;
using CodePage = std::array<std::optional<char32_t>, 256>;

// How korvane-pfn begins the header of a font of 8 x 16 letters.
const std::string korvaneHeader = "KORVANE\x08\x10";

CodePage cp437Page() {
  CodePage page;
  for (std::size_t byte = 0; byte < 256; ++byte) page[byte] = cp437[byte];
  return page;
}

bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

std::string utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | c >> 6);
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | c >> 12);
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | c >> 18);
    s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The line that lists a character no font has.
std::string missingLine(std::size_t byte, char32_t character) {
  char text[64];
  std::snprintf(text, sizeof text, "  0x%02zX U+%04X", byte, static_cast<unsigned>(character));
  // A space (Unicode's space separators) is given by its code point alone.
  const bool space = character == 0x20 || character == 0xA0 || character == 0x1680 ||
                     (character >= 0x2000 && character <= 0x200A) || character == 0x202F ||
                     character == 0x205F || character == 0x3000;
  return text + (space ? "" : " " + utf8(character));
}

// The lines of the messages that list missing characters.
std::vector<std::string> missingLines(const std::string& errors) {
  std::vector<std::string> lines;
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  0x")) lines.push_back(line);
  }
  return lines;
}

// What a code page laid out from these fonts must give: the CPF korvane makes of the PFN, and
// the characters listed as missing.
struct Expected {
  std::string cpf;
  std::vector<std::string> missing;
  bool refused = false;  // a cell of 9 whose ninth column a glyph used sets
  bool leftOut = false;  // a glyph that reaches out of the letter
};

Expected byCodePage(const std::vector<const TestFont*>& fonts, const CodePage& page) {
  Expected expected;
  expected.cpf = korvaneHeader;
  for (std::size_t byte = 0; byte < 256; ++byte) {
    std::string letter(16, '\0');
    const std::optional<char32_t> character = page[byte];
    bool found = false;
    for (const TestFont* font : fonts) {
      if (!character) break;
      const auto glyph = font->glyphs.find(*character);
      if (glyph == font->glyphs.end()) continue;
      found = true;
      if (const auto placed = placedLetter(glyph->second, *font)) {
        letter = *placed;
      } else if (font->cellWidth == 9) {
        expected.refused = true;
      } else {
        expected.leftOut = true;  // a control code's glyph as much as any other's
      }
      break;
    }
    if (character && !found && !isControl(*character)) {
      // A character a hex font draws only wide is left out, named by that font.
      const bool wide = std::any_of(fonts.begin(), fonts.end(), [&](const TestFont* font) {
        return font->wide.contains(*character);
      });
      if (wide) {
        expected.leftOut = true;
      } else {
        expected.missing.push_back(missingLine(byte, *character));
      }
    }
    expected.cpf += letter;
  }
  expected.cpf += std::string(16, '\0');
  return expected;
}

// korvane-view holds a font against the CPF made of it with the same options: the same letters,
// and one letter that differs once a pixel of it is flipped, merged fonts too. Letters of another
// width (korvane-pfn's --width) are not for it, whose --width is the drawing's.
void expectViewerAgrees(const fs::path& dir, const std::vector<std::string>& arguments,
                        const std::string& cpf) {
  for (const std::string& argument : arguments) {
    if (argument == "--width") return;
  }
  const auto view = [&](const std::string& target) {
    RunOptions options;
    options.program = KORVANE_VIEW_BINARY;
    options.arguments = arguments;
    options.arguments.push_back(target);
    options.workingDir = dir;
    return runProgram("", options);
  };
  writeFile(dir / "SAME.CPF", cpf);
  const RunResult same = view("SAME.CPF");
  EXPECT_EQ(same.exitStatus, 0) << same.output << same.errors;
  EXPECT_TRUE(same.output.ends_with("\nsame letters\n")) << same.output;
  std::size_t letter = 0;
  while (letter < 255 && cpf.substr(cpfLetterOffset(letter), 16) == std::string(16, '\0')) ++letter;
  std::string flipped = cpf;
  flipped[cpfLetterOffset(letter) + 8] ^= 0x08;
  writeFile(dir / "FLIPPED.CPF", flipped);
  const RunResult differ = view("FLIPPED.CPF");
  char title[32];
  std::snprintf(title, sizeof title, "\nletter %02zX (%zu)", letter, letter);
  EXPECT_EQ(differ.exitStatus, 1) << differ.errors;
  EXPECT_NE(differ.output.find(title), std::string::npos) << differ.output;
  EXPECT_TRUE(differ.output.ends_with("\n1 letter differs\n")) << differ.output;
}

// Runs korvane-pfn on the arguments (the PFN last), then korvane on the PFN, and holds both to
// what is expected: the fonts' own glyphs (--exact), which the tests' readings hold.
void checkRun(const fs::path& dir, std::vector<std::string> arguments, const Expected& expected) {
  fs::remove(dir / "font.pfn");
  arguments.insert(arguments.begin(), "--exact");
  std::vector<std::string> all = arguments;
  all.push_back("font.pfn");
  const RunResult run = runPfn(all, dir);
  if (expected.refused) {
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.errors.find("9th column"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(dir / "font.pfn"));
    return;
  }
  ASSERT_TRUE(fs::exists(dir / "font.pfn")) << run.errors;
  EXPECT_EQ(missingLines(run.errors), expected.missing);
  EXPECT_EQ(run.exitStatus, expected.missing.empty() && !expected.leftOut ? 0 : 1) << run.errors;
  const std::string cpf = convertWithKorvane(dir, "font.pfn");
  EXPECT_TRUE(cpf.starts_with(korvaneHeader)) << cpf.substr(0, layout::headerLength);
  EXPECT_EQ(cpf.substr(layout::cpfLettersOffset), expected.cpf.substr(korvaneHeader.size()));
  expectViewerAgrees(dir, arguments, cpf);
}

// The tests' own reading of a PCF font: the BDF text pcf2bdf writes of it.
std::optional<TestFont> pcfReading(const fs::path& dir, const std::string& font) {
  writeFile(dir / "reading.pcf", unpackedFile(font));
  RunOptions options;
  options.program = "/usr/bin/pcf2bdf";
  options.arguments = {"-o", (dir / "reading.bdf").string(), (dir / "reading.pcf").string()};
  EXPECT_EQ(runProgram("", options).exitStatus, 0) << font;
  return bdfFont(readFile(dir / "reading.bdf"));
}

// A family of the X11 fonts, each tested beside the others, since all of them take long to read
// one after the other: the fonts of a package whose file names begin with one of the prefixes,
// or, with none, every font of the package that no other family takes. The fewest of them that
// fit a letter, which a package that lost its fonts would fail.
struct X11Family {
  std::string name;
  std::string package;
  std::vector<std::string> prefixes;
  std::size_t fewestTaken = 0;
};

const X11Family x11Families[] = {
    {"FixedUpTo6Wide", "xfonts-base", {"4x", "5x", "6x"}, 80},
    {"Fixed7Wide", "xfonts-base", {"7x"}, 40},
    {"Fixed8Wide", "xfonts-base", {"8x"}, 30},
    {"Fixed9AndWider", "xfonts-base", {"9x", "1"}, 1},
    {"OtherBase", "xfonts-base", {}, 1},
    {"TerminusUpTo16", "xfonts-terminus", {"ter-u12", "ter-u14", "ter-u16"}, 40},
    {"TerminusFrom18", "xfonts-terminus", {}, 0},
    {"Unifont", "xfonts-unifont", {}, 0},
};

// As the test's name shows it.
void PrintTo(const X11Family& family, std::ostream* out) { *out << family.name; }

bool takes(const X11Family& family, const std::string& base) {
  return std::any_of(family.prefixes.begin(), family.prefixes.end(),
                     [&](const std::string& prefix) { return base.starts_with(prefix); });
}

// Whether the font is the family's: by its prefixes, or by no other family's of its package.
bool ofFamily(const X11Family& family, const std::string& font) {
  const std::string base = fs::path(font).filename();
  if (!family.prefixes.empty()) return takes(family, base);
  return std::none_of(std::begin(x11Families), std::end(x11Families), [&](const X11Family& other) {
    return other.package == family.package && takes(other, base);
  });
}

class X11Fonts : public ::testing::TestWithParam<X11Family> {};

TEST_P(X11Fonts, EveryOneThatFitsGivesCp437ByItsBdfReading) {
  const X11Family& family = GetParam();
  NEED_PACKAGES(family.package.c_str(), "pcf2bdf");
  ScratchDir dir;
  const CodePage page = cp437Page();
  std::size_t taken = 0;
  for (const std::string& font : packageFiles(family.package, ".pcf")) {
    if (!ofFamily(family, font)) continue;
    SCOPED_TRACE(font);
    const std::optional<TestFont> reading = pcfReading(dir.path(), font);
    const bool fits = reading && reading->ascent + reading->descent <= 16 &&
                      reading->cellWidth <= 9 && !reading->glyphs.empty();
    if (!fits) {
      // Refused, naming the file, where the cell is too large; an encoding iconv cannot read
      // leaves the font its own codes, by which it is read where it fits.
      fs::remove(dir / "font.pfn");
      const RunResult run = runPfn({font, "font.pfn"}, dir.path());
      if (!reading && fs::exists(dir / "font.pfn")) continue;
      EXPECT_EQ(run.errors.rfind("korvane-pfn: " + font + ": ", 0), 0u) << run.errors;
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_FALSE(fs::exists(dir / "font.pfn"));
      continue;
    }
    ++taken;
    checkRun(dir.path(), {font}, byCodePage({&*reading}, page));
  }
  EXPECT_GE(taken, family.fewestTaken);
  std::printf("%zu X11 fonts of %s taken\n", taken, family.name.c_str());
}

INSTANTIATE_TEST_SUITE_P(Families, X11Fonts, ::testing::ValuesIn(x11Families),
                         [](const ::testing::TestParamInfo<X11Family>& family) {
                           return family.param.name;
                         });

TEST(RealFonts, EachTerminusStrikeThatFitsIsTheGlyphsOfItsPcf) {
  NEED_PACKAGES("fonts-terminus-otb", "xfonts-terminus", "pcf2bdf");
  ScratchDir dir;
  const CodePage page = cp437Page();
  for (const auto& [otb, weight] : {std::pair{"normal", 'n'}, {"bold", 'b'}}) {
    for (const auto& [size, height] : {std::pair{"6x12", 12}, {"8x14", 14}, {"8x16", 16}}) {
      const std::string font =
          std::string("/usr/share/fonts/opentype/terminus/terminus-") + otb + ".otb";
      SCOPED_TRACE(font + " " + size);
      const std::string pcf =
          "/usr/share/fonts/X11/misc/ter-u" + std::to_string(height) + weight + "_unicode.pcf.gz";
      const std::optional<TestFont> reading = pcfReading(dir.path(), pcf);
      ASSERT_TRUE(reading);
      const Expected expected = byCodePage({&*reading}, page);
      checkRun(dir.path(), {"--size", size, font}, expected);
      // The best that fits, without --size: 8 x 16.
      if (height == 16) checkRun(dir.path(), {font}, expected);
    }
  }
}

TEST(RealFonts, EveryConsoleFontThatFitsIsLaidOutByItsUnicodeTable) {
  NEED_PACKAGES("console-setup-linux");
  ScratchDir dir;
  const CodePage page = cp437Page();
  std::size_t taken = 0;
  for (const std::string& font : packageFiles("console-setup-linux", ".psf")) {
    SCOPED_TRACE(font);
    const TestFont reading = psfFont(unpackedFile(font));
    if (reading.cellWidth > 8 || reading.ascent > 16) continue;
    ++taken;
    if (reading.byUnicode) {
      checkRun(dir.path(), {font}, byCodePage({&reading}, page));
      continue;
    }
    // Without a table, the font's own order.
    Expected expected;
    expected.cpf = korvaneHeader;
    for (std::size_t i = 0; i < std::min<std::size_t>(256, reading.ordered.size()); ++i) {
      expected.cpf += *placedLetter(reading.ordered[i], reading);
    }
    expected.cpf += std::string(16, '\0');
    checkRun(dir.path(), {font}, expected);
  }
  EXPECT_GT(taken, 200u);
  std::printf("%zu console fonts taken\n", taken);
}

TEST(RealFonts, UnifontsHexGivesEachCodePagesGlyphsItsWideOnesLeftOut) {
  NEED_PACKAGES("unifont");
  ScratchDir dir;
  const std::string font = "/usr/share/unifont/unifont.hex";
  std::vector<char32_t> wide;
  const TestFont reading = hexFont(readFile(font), wide);
  checkRun(dir.path(), {font}, byCodePage({&reading}, cp437Page()));
  checkRun(dir.path(), {"--code-page", "CP866", font},
           byCodePage({&reading}, codePageOf("CP866", true)));
}

TEST(RealFonts, CodePagesFromAUnicodeFontGiveTheRightGlyphAtEveryByte) {
  NEED_PACKAGES("xfonts-terminus", "pcf2bdf");
  ScratchDir dir;
  const std::string font = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
  const std::optional<TestFont> reading = pcfReading(dir.path(), font);
  ASSERT_TRUE(reading);
  checkRun(dir.path(), {"--code-page", "cp437", font}, byCodePage({&*reading}, cp437Page()));
  for (const auto& [name, pc] : {std::pair{"CP850", true},
                                 {"CP866", true},
                                 {"ISO-8859-1", false},
                                 {"KOI8-R", false},
                                 {"CP1252", false}}) {
    SCOPED_TRACE(name);
    checkRun(dir.path(), {"--code-page", name, font},
             byCodePage({&*reading}, codePageOf(name, pc)));
  }
}

TEST(RealFonts, MergedFontsTakeEachCharacterFromTheFirstThatHasIt) {
  NEED_PACKAGES("xfonts-terminus", "unifont", "pcf2bdf");
  ScratchDir dir;
  const std::string koi8 = "/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz";
  const std::optional<TestFont> terminus = pcfReading(dir.path(), koi8);
  ASSERT_TRUE(terminus);
  std::vector<char32_t> wide;
  const TestFont unifont = hexFont(readFile("/usr/share/unifont/unifont.hex"), wide);
  const CodePage page = codePageOf("CP850", true);
  const Expected merged = byCodePage({&*terminus, &unifont}, page);
  // é is in CP850 and not in KOI8-R: it comes from Unifont.
  EXPECT_NE(merged.cpf, byCodePage({&*terminus}, page).cpf);
  checkRun(dir.path(), {"--code-page", "CP850", koi8 + "+/usr/share/unifont/unifont.hex"}, merged);
  // Unifont draws U+00AD only wide; a font after it that has U+00AD leaves nothing out.
  const std::string unicode = "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz";
  const std::optional<TestFont> terminusUnicode = pcfReading(dir.path(), unicode);
  ASSERT_TRUE(terminusUnicode);
  ASSERT_TRUE(unifont.wide.contains(U'\u00AD'));
  const Expected whole = byCodePage({&unifont, &*terminusUnicode}, page);
  EXPECT_TRUE(whole.missing.empty() && !whole.leftOut);
  checkRun(dir.path(), {"--code-page", "CP850", "/usr/share/unifont/unifont.hex+" + unicode},
           whole);

  // The KOI8-R font gives the CP866 letters of the Unicode one for every character it holds.
  const CodePage russian = codePageOf("CP866", true);
  fs::remove(dir / "font.pfn");
  runPfn({"--exact", "--code-page", "CP866", koi8, "koi8.pfn"}, dir.path());
  runPfn({"--exact", "--code-page", "CP866", unicode, "unicode.pfn"}, dir.path());
  const std::string fromKoi8 = readFile(dir / "koi8.pfn");
  const std::string fromUnicode = readFile(dir / "unicode.pfn");
  ASSERT_EQ(fromKoi8.size(), pfnLetterOffset(256));
  ASSERT_EQ(fromUnicode.size(), fromKoi8.size());
  std::size_t same = 0;
  for (std::size_t byte = 0; byte < 256; ++byte) {
    if (!russian[byte] || !terminus->glyphs.contains(*russian[byte])) continue;
    ++same;
    EXPECT_EQ(fromKoi8.substr(pfnLetterOffset(byte), 128),
              fromUnicode.substr(pfnLetterOffset(byte), 128))
        << "byte " << byte;
  }
  EXPECT_GT(same, 150u);
}

TEST(RealFonts, HostileFontsGiveAMessageNamingTheFileInBoundedMemory) {
  NEED_PACKAGES("xfonts-terminus", "time");
  ScratchDir dir;
  const std::string pcf = unpackedFile("/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz");
  writeFile(dir / "cut.pcf", pcf.substr(0, pcf.size() / 3));
  std::string rows;
  for (int row = 0; row < 16; ++row) rows += "18\n";
  writeFile(dir / "claims.bdf",
            "STARTFONT 2.1\nFONT x\nSIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -4\n"
            "STARTPROPERTIES 2\nFONT_ASCENT 12\nFONT_DESCENT 4\nENDPROPERTIES\n"
            "CHARS 2147483648\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
            "BBX 8 16 0 -4\nBITMAP\n" +
                rows + "ENDCHAR\nENDFONT\n");
  writeFile(dir / "long.hex", "0041:" + std::string(std::size_t{1} << 20, '0') + "\n");
  for (const std::string name : {"cut.pcf", "claims.bdf", "long.hex"}) {
    SCOPED_TRACE(name);
    const PeakRun peak = peakOfRun(KORVANE_PFN_BINARY,
                                   {(dir / name).string(), (dir / "out.pfn").string()}, dir.path());
    const RunResult& run = peak.run;
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors.rfind("korvane-pfn: " + (dir / name).string() + ":", 0), 0u) << run.errors;
    EXPECT_LT(run.errors.size(), 4096u);
    EXPECT_LT(peak.kilobytes, 64 * 1024);
  }
}

}  // namespace
}  // namespace korvane::testing
