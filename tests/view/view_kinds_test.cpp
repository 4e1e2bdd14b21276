// Whole runs of korvane-view on every kind of font file it reads: the kind told by its mark, then
// its extension, then its content; a bitmap font drawn as the PFN korvane-pfn makes of it, each
// letter under its character; and a CPF made from a real font through korvane-pfn and korvane
// compared with that font.
#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "toolkit/fonts/layout/font_layout.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A BDF font of two glyphs in a cell of 8 x 16: "A" and "é".
const std::string bdfFont =
    "STARTFONT 2.1\nFONT -test-fixed-medium-r-normal--16-160-75-75-c-80-iso10646-1\n"
    "SIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -4\nSTARTPROPERTIES 6\nPIXEL_SIZE 16\nAVERAGE_WIDTH "
    "80\nFONT_ASCENT 12\n"
    "FONT_DESCENT 4\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -4\nBITMAP\n"
    "00\n00\n18\n24\n42\n42\n7E\n42\n42\n42\n42\n00\n00\n00\n00\n00\nENDCHAR\n"
    "STARTCHAR eacute\nENCODING 233\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -4\nBITMAP\n"
    "00\n08\n10\n00\n3C\n42\n7E\n40\n40\n3C\n00\n00\n00\n00\n00\n00\nENDCHAR\nENDFONT\n";

// The same two glyphs as a hex font.
const std::string hexFont =
    "0041:000018244242"
    "7E42424242000000"
    "0000\n"
    "00E9:000810003C427E40403C000000000000\n";

const std::string unicodeTitle =
    " laid out as CP437: 256 letters of 128 pixel characters, as korvane-pfn makes them";

class ViewKinds : public ::testing::Test {
 protected:
  RunResult view(const std::string& name, std::vector<std::string> options = {"--ascii"}) {
    options.push_back(name);
    return runView(options, dir_.path());
  }

  ScratchDir dir_;
};

TEST_F(ViewKinds, EachKindIsToldByItsMarkThenItsExtensionThenItsContent) {
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  const struct {
    std::string name;
    std::string content;
    std::string wrongName;  // another kind's extension where the kind has a mark, else none
    std::string title;
  } cases[] = {
      {"font.pfn", pfn, "font.font", "PFN, 7 letters of 128 pixel characters"},
      {"font.cpf", convertWithKorvane(dir_.path(), pfn), "font", "CPF, 8 letters of 16 bytes"},
      {"font.bdf", bdfFont, "font.cpf", "BDF font" + unicodeTitle},
      {"font.hex", hexFont, "font.txt", "hex font" + unicodeTitle},
      {"font.psf", readFile(fs::path(KORVANE_SOURCE_DIR) / "tests/pfn/data/korvane.psf"),
       "font.pfn",
       "PSF2 font in its own order: 256 letters of 128 pixel characters, as korvane-pfn makes "
       "them"},
      {"font.sheet", readFile(fs::path(KORVANE_SOURCE_DIR) / "tests/pfn/data/korvane-cpf.sheet"),
       "font.cpf", "sheet: 7 letters of 128 pixel characters, as korvane-pfn makes them"},
  };
  for (const auto& c : cases) {
    for (const std::string& name : {c.name, c.wrongName}) {
      writeFile(dir_ / name, c.content);
      const RunResult result = view(name);
      EXPECT_EQ(firstLine(result.output), c.title) << name << "\n" << result.errors;
      EXPECT_EQ(result.exitStatus, 0) << name;
      fs::remove(dir_ / name);
    }
  }
}

TEST_F(ViewKinds, TheFontsOfThePackagesAreToldByTheirMarksWhateverTheirNames) {
  const struct {
    std::string path;
    std::string title;
  } cases[] = {
      {"/usr/share/consolefonts/Lat15-Terminus16.psf.gz", "PSF1 font" + unicodeTitle},
      {"/usr/share/fonts/X11/misc/ter-u16n_iso-8859-1.pcf.gz", "PCF font" + unicodeTitle},
      {"/usr/share/fonts/opentype/terminus/terminus-normal.otb",
       "OpenType bitmap font" + unicodeTitle},
  };
  for (const auto& c : cases) {
    if (!fs::exists(c.path)) {
      GTEST_SKIP() << c.path << " is not installed";
    }
    const std::string content = readFile(c.path);
    for (const std::string& name :
         {fs::path(c.path).filename().string(), std::string("font.cpf"), std::string("font")}) {
      writeFile(dir_ / name, content);
      const RunResult result = view(name);
      EXPECT_EQ(firstLine(result.output), c.title) << name << "\n" << result.errors;
      EXPECT_EQ(result.exitStatus, 0) << name;
    }
  }
}

// The header is opaque, and may begin as any kind's mark: korvane converts such a PFN, and the
// PFN, the CPF it writes and the two compared are read as their names say.
TEST_F(ViewKinds, AHeaderThatBeginsAsAnotherKindsMarkIsThePfnOrCpfItsNameSays) {
  const std::string letters = readFile(examplePath("korvane.pfn")).substr(layout::headerLength);
  for (const std::string& mark :
       {std::string("\x00\x01\x00\x00\x08\x10\x00\x00\x00", 9), std::string("STARTFONT"),
        std::string("OTTO\x08\x10"), std::string("ttcf"),
        std::string("\x01"
                    "fcp"),
        std::string("\x36\x04\x00\x10", 4), std::string("\x72\xb5\x4a\x86\0\0\0\0", 8),
        std::string("\x1f\x8b\x08\x00", 4)}) {
    const std::string header = headerOf(mark);
    SCOPED_TRACE(hexBytes(header));
    writeFile(dir_ / "hd.pfn", header + letters);
    fs::remove(dir_ / "HD.CPF");
    convertWithKorvane(dir_.path(), header + letters, "hd.cpf");
    for (const auto& [a, b] : {std::pair{"hd.pfn", "HD.CPF"}, std::pair{"HD.CPF", "hd.pfn"}}) {
      const RunResult same = view(b, {"--ascii", a});
      EXPECT_EQ(same.exitStatus, 0) << same.errors;
      EXPECT_TRUE(same.output.ends_with("\nsame letters\n")) << same.output;
    }
    const RunResult pfn = view("hd.pfn");
    EXPECT_EQ(firstLine(pfn.output), "PFN, 7 letters of 128 pixel characters") << pfn.errors;
    EXPECT_EQ(pfn.exitStatus, 0);
    const RunResult cpf = view("HD.CPF");
    EXPECT_EQ(firstLine(cpf.output), "CPF, 8 letters of 16 bytes") << cpf.errors;
    EXPECT_EQ(cpf.exitStatus, 0);
    // Named as neither, the mark tells the kind.
    fs::rename(dir_ / "HD.CPF", dir_ / "hd");
    const RunResult unnamed = view("hd");
    EXPECT_EQ(unnamed.output, "");
    EXPECT_EQ(unnamed.exitStatus, 1);
  }
}

// An OpenType collection of one font: its header ("ttcf", version 1.0, one font at offset 16),
// then the font, the offsets of its tables moved by those 16 bytes.
std::string collectionOf(std::string font) {
  const auto byteAt = [&font](std::size_t at) { return static_cast<unsigned char>(font[at]); };
  const std::size_t tables = std::size_t{byteAt(4)} << 8 | byteAt(5);
  for (std::size_t table = 0; table < tables; ++table) {
    const std::size_t at = 12 + 16 * table + 8;
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < 4; ++i) offset = offset << 8 | byteAt(at + i);
    offset += 16;
    for (std::size_t i = 0; i < 4; ++i) font[at + i] = static_cast<char>(offset >> (24 - 8 * i));
  }
  return std::string("ttcf\0\1\0\0\0\0\0\1\0\0\0\x10", 16) + font;
}

TEST_F(ViewKinds, ACollectionIsToldByItsTagAndItsFirstFontIsRead) {
  const fs::path otb = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  if (!fs::exists(otb)) GTEST_SKIP() << otb << " is not installed (fonts-terminus-otb)";
  writeFile(dir_ / "ter.ttc", collectionOf(readFile(otb)));
  const RunResult drawn = view("ter.ttc");
  EXPECT_EQ(firstLine(drawn.output), "OpenType bitmap font" + unicodeTitle) << drawn.errors;
  EXPECT_EQ(drawn.exitStatus, 0);
  const RunResult same = runView({"ter.ttc", otb.string()}, dir_.path());
  EXPECT_EQ(same.exitStatus, 0) << same.output << same.errors;
  EXPECT_TRUE(same.output.ends_with("\nsame letters\n"));
}

// An outline font is rendered, as korvane-pfn renders it, whatever its name says.
TEST_F(ViewKinds, AnOutlineFontIsDrawnAsTheLettersItsOutlinesMake) {
  const fs::path outline = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(outline)) GTEST_SKIP() << outline << " is not installed (fonts-dejavu-core)";
  writeFile(dir_ / "outline.cpf", readFile(outline));
  const RunResult result = view("outline.cpf");
  EXPECT_EQ(firstLine(result.output), "OpenType outline font" + unicodeTitle) << result.errors;
  // A proportional font's widest glyphs fit 8 columns only at a small size.
  EXPECT_NE(result.output.find("\noutline.cpf: rendered at 6 pixels, baseline "), std::string::npos)
      << result.output;
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.exitStatus, 0);
}

TEST_F(ViewKinds, ABitmapFontCutShortIsNotCalledOneOfOutlines) {
  const fs::path otb = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  if (!fs::exists(otb)) GTEST_SKIP() << otb << " is not installed (fonts-terminus-otb)";
  // Its table of strikes lies at its end: the first 50,000 bytes hold the directory without it.
  writeFile(dir_ / "cut.otb", readFile(otb).substr(0, 50000));
  const RunResult result = view("cut.otb");
  EXPECT_EQ(result.errors,
            "korvane-view: cut.otb: an OpenType font without strikes or glyphs that FreeType can "
            "read: cut short or broken\n");
  EXPECT_EQ(result.exitStatus, 1);
}

// The characters of CP437 and CP850 at a few bytes, as the standards give them.
TEST_F(ViewKinds, EachLetterIsLabelledWithTheCharacterOfItsCodePage) {
  std::vector<view::LetterBitmap> letters(256);
  writeFile(dir_ / "font.cpf", cpfFont(letters));
  const struct {
    std::string codePage;
    int byte;
    std::string title;  // on a terminal of UTF-8, then on one of ASCII
    std::string asciiTitle;
  } cases[] = {
      {"CP437", 0x00, "letter 00 (0) U+0000", "letter 00 (0) U+0000"},
      {"CP437", 0x01, "letter 01 (1) \u263A U+263A", "letter 01 (1) U+263A"},
      {"CP437", 0x1F, "letter 1F (31) \u25BC U+25BC", "letter 1F (31) U+25BC"},
      {"CP437", 0x41, "letter 41 (65) A U+0041", "letter 41 (65) A U+0041"},
      {"CP437", 0x7F, "letter 7F (127) \u2302 U+2302", "letter 7F (127) U+2302"},
      {"CP437", 0x82, "letter 82 (130) \u00E9 U+00E9", "letter 82 (130) U+00E9"},
      {"CP437", 0x9B, "letter 9B (155) \u00A2 U+00A2", "letter 9B (155) U+00A2"},
      {"CP437", 0xB0, "letter B0 (176) \u2591 U+2591", "letter B0 (176) U+2591"},
      {"CP437", 0xE1, "letter E1 (225) \u00DF U+00DF", "letter E1 (225) U+00DF"},
      {"CP437", 0xFF, "letter FF (255) U+00A0", "letter FF (255) U+00A0"},
      {"CP850", 0x01, "letter 01 (1) \u263A U+263A", "letter 01 (1) U+263A"},
      {"CP850", 0x82, "letter 82 (130) \u00E9 U+00E9", "letter 82 (130) U+00E9"},
      {"CP850", 0x9B, "letter 9B (155) \u00F8 U+00F8", "letter 9B (155) U+00F8"},
      {"CP850", 0x9E, "letter 9E (158) \u00D7 U+00D7", "letter 9E (158) U+00D7"},
      {"CP850", 0xB5, "letter B5 (181) \u00C1 U+00C1", "letter B5 (181) U+00C1"},
      {"CP850", 0xD5, "letter D5 (213) \u0131 U+0131", "letter D5 (213) U+0131"},
  };
  for (const auto& c : cases) {
    const std::string byte = std::to_string(c.byte);
    const RunResult drawn = view("font.cpf", {"--code-page", c.codePage, "--letter", byte});
    EXPECT_EQ(drawn.output.substr(drawn.output.find("\n\n") + 2, c.title.size() + 1),
              c.title + "\n")
        << c.codePage << " " << byte << "\n"
        << drawn.errors;
    const RunResult ascii =
        view("font.cpf", {"--ascii", "--code-page", c.codePage, "--letter", byte});
    EXPECT_NE(ascii.output.find("\n\n" + c.asciiTitle + "\n"), std::string::npos)
        << c.codePage << " " << byte;
    // The character names the letter too, as itself and as its code point.
    const std::string character = c.title.substr(c.title.find(") ") + 2);
    for (const std::string& name :
         {character.substr(character.find("U+")), character.substr(0, character.find(' ', 1))}) {
      const RunResult named = view("font.cpf", {"--code-page", c.codePage, "--letter", name});
      EXPECT_NE(named.output.find("\n\n" + c.title + "\n"), std::string::npos)
          << c.codePage << " " << name << "\n"
          << named.errors;
    }
  }
}

TEST_F(ViewKinds, TheSheetShowsEachLettersCharacterUnderItsCode) {
  std::vector<view::LetterBitmap> letters(257);
  writeFile(dir_ / "font.cpf", cpfFont(letters));
  const RunResult sheet = view("font.cpf", {"--code-page", "CP437", "--width", "80"});
  EXPECT_NE(
      sheet.output.find("\n00       01       02       03       04       05       06       07\n"
                        "U+0000   \u263A        \u263B        \u2665        \u2666        "
                        "\u2663        \u2660        \u2022\n"),
      std::string::npos)
      << sheet.output;
  EXPECT_NE(
      sheet.output.find("\n80       81       82       83       84       85       86       87\n"
                        "\u00C7        \u00FC        \u00E9        \u00E2        \u00E4"
                        "        \u00E0        \u00E5        \u00E7\n"),
      std::string::npos);
  // The letter korvane adds after the 256th stands for no byte of the code page.
  EXPECT_NE(sheet.output.find("\n100\n\n"), std::string::npos);
  const RunResult ascii = view("font.cpf", {"--ascii", "--code-page", "CP437", "--width", "80"});
  EXPECT_NE(
      ascii.output.find("\n00       01       02       03       04       05       06       07\n"
                        "U+0000   U+263A   U+263B   U+2665   U+2666   U+2663   U+2660   "
                        "U+2022\n"),
      std::string::npos);
  // Without a code page, codes alone, as ever.
  EXPECT_NE(view("font.cpf")
                .output.find("\n00       01       02       03       04       05       "
                             "06       07\n........ "),
            std::string::npos);
}

TEST_F(ViewKinds, ALetterNamedByACharacterNeedsACodePageThatHasIt) {
  std::vector<view::LetterBitmap> letters(256);
  writeFile(dir_ / "font.cpf", cpfFont(letters));
  const struct {
    std::vector<std::string> options;
    std::string message;
  } cases[] = {
      {{"--letter", "\u00E9"},
       "korvane-view: font.cpf: --letter \u00E9 U+00E9 names a character, and no code page names "
       "the letters' characters: --code-page NAME names one\n"},
      {{"--letter", "U+0416", "--code-page", "CP850"},
       "korvane-view: font.cpf: no letter stands for \u0416 U+0416 in its code page\n"},
      {{"--size", "8x14"},
       "korvane-view: --size lays out a bitmap font's glyphs; the file holds letters already\n"},
      {{"--first", "3"},
       "korvane-view: --first lays out a bitmap font's glyphs; the file holds letters already\n"},
      {{"--outlines"},
       "korvane-view: --outlines renders or fills a font's letters; the file holds letters "
       "already\n"},
      {{"--face", "1"},
       "korvane-view: --face renders or fills a font's letters; the file holds letters "
       "already\n"},
      {{"--code-page", "NO-SUCH-PAGE"},
       "korvane-view: no code page 'NO-SUCH-PAGE' that iconv knows; 'iconv -l' lists the "
       "names\n"},
  };
  for (const auto& c : cases) {
    const RunResult result = view("font.cpf", c.options);
    EXPECT_EQ(result.errors, c.message);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exitStatus, 1);
  }
}

// The header korvane-pfn gives the letters of 8 x 16 it lays out from a font.
const std::string madeHeader = fonts::pfnHeaderOf({8, 16});

// A CPF typed here from the glyphs of the BDF and hex fonts above, laid out as CP437 with their
// own glyphs alone (--exact): "A" at 0x41, "é" at 0x82, every other letter empty, then the
// empty one korvane adds.
std::string typedCpf() {
  std::string cpf = madeHeader + std::string(257 * 16, '\0');
  const char a[] = "\x00\x00\x18\x24\x42\x42\x7E\x42\x42\x42\x42\x00\x00\x00\x00\x00";
  const char e[] = "\x00\x08\x10\x00\x3C\x42\x7E\x40\x40\x3C\x00\x00\x00\x00\x00\x00";
  cpf.replace(layout::cpfLetterOffset(0x41), 16, a, 16);
  cpf.replace(layout::cpfLetterOffset(0x82), 16, e, 16);
  return cpf;
}

TEST_F(ViewKinds, AFontComparesWithTheCpfOfTheLettersItMakesAndASheetWithItsPfn) {
  writeFile(dir_ / "font.bdf", bdfFont);
  writeFile(dir_ / "font.hex", hexFont);
  writeFile(dir_ / "OUT.CPF", typedCpf());
  for (const std::string font : {"font.bdf", "font.hex"}) {
    const RunResult same = view("OUT.CPF", {"--ascii", "--exact", font});
    EXPECT_EQ(same.exitStatus, 0) << font << "\n" << same.output << same.errors;
    EXPECT_EQ(same.output.substr(0, same.output.find("\n\n")),
              "A: " + font + ": " + std::string(font == "font.bdf" ? "BDF" : "hex") +
                  " font laid out as CP437, 256 letters, from which korvane writes 257 (an "
                  "empty one last)\n"
                  "B: OUT.CPF: CPF, 257 letters\n"
                  "header: the same: " +
                  shownHeader(madeHeader))
        << same.output;
    EXPECT_TRUE(same.output.ends_with("\nsame letters\n"));
  }
  // Laid out as another code page, "é" is at another byte: 0x82 in CP850 too, 0xE9 in
  // ISO-8859-1, which the letters side by side name.
  const RunResult latin =
      view("OUT.CPF", {"--ascii", "--exact", "--code-page", "ISO-8859-1", "font.hex"});
  EXPECT_EQ(latin.exitStatus, 1);
  EXPECT_NE(latin.output.find("\nletter 82 (130) U+0082  A | B\n"), std::string::npos)
      << latin.output;
  EXPECT_NE(latin.output.find("\nletter E9 (233) U+00E9  A | B\n"), std::string::npos);
  EXPECT_TRUE(latin.output.ends_with("\n2 letters differ\n"));
  EXPECT_EQ(view("OUT.CPF", {"--exact", "--code-page", "CP850", "font.hex"}).exitStatus, 0);

  // A sheet stands for the PFN korvane-pfn makes of it: its header and its letters.
  view::LetterBitmap box;
  box.fill(0x81);
  std::string boxSheet = "korvane-pfn sheet\nheader " + hexBytes(testHeader) + "\nletter 0\n";
  for (std::size_t row = 0; row < layout::letterRows; ++row) boxSheet += "#......#\n";
  writeFile(dir_ / "A.sheet", boxSheet);
  writeFile(dir_ / "A.PFN", pfnFont({box}));
  const RunResult sheet = view("A.sheet", {"--ascii", "A.PFN"});
  EXPECT_EQ(sheet.exitStatus, 0) << sheet.output << sheet.errors;
  std::string changed = pfnFont({box});
  changed[layout::pfnLetterOffset(0) + 3] ^= 1;
  writeFile(dir_ / "A.PFN", changed);
  EXPECT_EQ(view("A.sheet", {"--ascii", "A.PFN"}).exitStatus, 1);
  // Trouble with either file is status 2.
  writeFile(dir_ / "bad.sheet", "korvane-pfn sheet\nheader 00\n");
  const RunResult bad = view("bad.sheet", {"A.PFN"});
  EXPECT_EQ(bad.errors, "korvane-view: bad.sheet:2:10: the header is " +
                            std::to_string(layout::headerLength) + " bytes, not 1\n");
  EXPECT_EQ(bad.exitStatus, 2);
}

// Runs the built korvane-pfn in `dir`.
RunResult runPfn(const std::vector<std::string>& arguments, const fs::path& dir) {
  return runBuilt(KORVANE_PFN_BINARY, arguments, dir);
}

// A font of each kind from the packages: the CPF made of it through korvane-pfn and korvane
// compares the same with it, and differs once one pixel of one letter is flipped, which the
// comparison names with its character.
TEST_F(ViewKinds, ACpfMadeFromARealFontHoldsThatFontsGlyphs) {
  const struct {
    std::string font;
    std::vector<std::string> options;  // for korvane-pfn and korvane-view alike
    int letter;                        // the letter whose pixel is flipped
    std::string title;                 // its title in the comparison
  } cases[] = {
      {"/usr/share/consolefonts/Lat15-Terminus16.psf.gz", {}, 0x82, "82 (130) \u00E9 U+00E9"},
      {"/usr/share/consolefonts/Lat15-Fixed14.psf.gz", {}, 0x01, "01 (1) \u263A U+263A"},
      {"/usr/share/consolefonts/Uni2-Fixed16.psf.gz",
       {"--code-page", "CP850"},
       0xD5,
       "D5 (213) \u0131 U+0131"},
      {"/usr/share/consolefonts/Lat15-Fixed16.psf.gz", {"--first", "0x20"}, 0x21, "21 (33)"},
      {"/usr/share/fonts/X11/misc/ter-u16n_iso-8859-1.pcf.gz",
       {"--code-page", "CP850"},
       0x9B,
       "9B (155) \u00F8 U+00F8"},
      {"/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz", {}, 0x41, "41 (65) A U+0041"},
      {"/usr/share/fonts/opentype/terminus/terminus-normal.otb",
       {"--code-page", "CP866"},
       0x80,
       "80 (128) \u0410 U+0410"},
      {"/usr/share/fonts/opentype/terminus/terminus-bold.otb",
       {"--size", "8x14"},
       0x41,
       "41 (65) A U+0041"},
      {"/usr/share/unifont/unifont.hex", {}, 0xB0, "B0 (176) \u2591 U+2591"},
      // Merged: KOI8-R has no "é", Unifont gives it.
      {"/usr/share/fonts/X11/misc/ter-u16n_koi8-r.pcf.gz+/usr/share/unifont/unifont.hex",
       {"--code-page", "CP850"},
       0x82,
       "82 (130) \u00E9 U+00E9"},
  };
  for (const auto& c : cases) {
    if (!fs::exists(c.font.substr(0, c.font.find('+')))) {
      std::cout << "skipped " << c.font << ": not installed\n";
      continue;
    }
    std::vector<std::string> make = c.options;
    make.insert(make.end(), {c.font, "font.pfn"});
    const RunResult made = runPfn(make, dir_.path());
    ASSERT_NE(made.exitStatus, 2) << c.font << "\n" << made.errors;
    fs::remove(dir_ / "OUT.CPF");  // korvane writes over a file without emptying it
    const std::string cpf = convertWithKorvane(dir_.path(), readFile(dir_ / "font.pfn"));
    writeFile(dir_ / "OUT.CPF", cpf);

    std::vector<std::string> compare = c.options;
    compare.insert(compare.end(), {c.font, "OUT.CPF"});
    const RunResult same = runView(compare, dir_.path());
    EXPECT_EQ(same.exitStatus, 0) << c.font << "\n" << same.output << same.errors;
    EXPECT_TRUE(same.output.ends_with("\nsame letters\n")) << c.font << "\n" << same.output;

    std::string flipped = cpf;
    flipped[layout::cpfLetterOffset(static_cast<std::size_t>(c.letter)) + 7] ^= 0x10;
    writeFile(dir_ / "OUT.CPF", flipped);
    const RunResult differ = runView(compare, dir_.path());
    EXPECT_EQ(differ.exitStatus, 1) << c.font << "\n" << differ.errors;
    EXPECT_NE(differ.output.find("\nletter " + c.title + "  A | B\n"), std::string::npos)
        << c.font << "\n"
        << differ.output;
    EXPECT_TRUE(differ.output.ends_with("\n1 letter differs\n")) << c.font;
  }
}

}  // namespace
}  // namespace korvane::testing
