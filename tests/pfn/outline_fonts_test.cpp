// The monospaced outline fonts of Debian's packages through korvane-pfn: none refused, each
// letter of its own glyph FreeType's one-bit rendering at the size and on the baseline the note
// names, nothing cut without a note, the drawn line graphics reaching the letter's edges, and
// korvane-view laying the font out as the same letters.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"
#include "support/cp437.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// The letter FreeType's own one-bit rendering of a character makes at `pixels`, its pen
// centred in the 8 columns where its advance is narrower, `baseline` rows down; none when a
// set pixel falls outside the letter.
std::optional<std::string> renderedLetter(FT_Face face, char32_t character, int baseline) {
  if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) !=
      0) {
    return std::nullopt;
  }
  const FT_GlyphSlot slot = face->glyph;
  const long advance = (slot->advance.x + 32) >> 6;
  const int pen = advance < 8 ? static_cast<int>((8 - advance) / 2) : 0;
  std::string letter(128, '0');
  for (unsigned y = 0; y < slot->bitmap.rows; ++y) {
    for (unsigned x = 0; x < slot->bitmap.width; ++x) {
      const unsigned char byte =
          slot->bitmap.buffer[y * static_cast<unsigned>(slot->bitmap.pitch) + x / 8];
      if ((byte >> (7 - x % 8) & 1) == 0) continue;
      const int column = pen + slot->bitmap_left + static_cast<int>(x);
      const int row = baseline - slot->bitmap_top + static_cast<int>(y);
      if (column < 0 || column >= 8 || row < 0 || row >= 16) return std::nullopt;
      letter[static_cast<std::size_t>(row * 8 + column)] = '1';
    }
  }
  return letter;
}

// The bytes the notes name: filled from another character, or left out of the letter.
std::set<std::size_t> namedBytes(const std::string& errors) {
  std::set<std::size_t> bytes;
  const std::regex named(R"(: 0x([0-9A-F]{2}) .* (from|composed of) |, byte 0x([0-9A-F]{2}) )");
  std::istringstream in(errors);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_search(line, match, named)) {
      bytes.insert(std::stoul(match[1].matched ? match[1].str() : match[3].str(), nullptr, 16));
    }
  }
  return bytes;
}

TEST(OutlineFonts, EveryMonospacedOneIsRenderedByFreeTypeOnOneBaselineWithLinesThatJoin) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ScratchDir dir;
  std::size_t fonts = 0;
  for (const char* package :
       {"fonts-dejavu-core", "fonts-liberation", "fonts-noto-mono", "fonts-firacode", "fonts-hack",
        "fonts-inconsolata", "fonts-jetbrains-mono"}) {
    if (!installed(package)) {
      std::printf("skipped: the package %s is not installed\n", package);
      continue;
    }
    std::vector<std::string> files = packageFiles(package, ".ttf");
    for (const std::string& otf : packageFiles(package, ".otf")) files.push_back(otf);
    for (const std::string& font : files) {
      if (font.find("Mono") == font.npos && font.find("Code") == font.npos &&
          font.find("Hack") == font.npos && font.find("Inconsolata") == font.npos) {
        continue;  // a proportional font of the package
      }
      SCOPED_TRACE(font);
      ++fonts;
      fs::remove(dir / "font.pfn");
      const RunResult run = runPfn({font, "font.pfn"}, dir.path());
      ASSERT_TRUE(fs::exists(dir / "font.pfn")) << run.errors;
      std::smatch size;
      ASSERT_TRUE(std::regex_search(run.errors, size,
                                    std::regex("rendered at ([0-9]+) pixels, baseline ([0-9]+) "
                                               "rows down\n")))
          << run.errors;
      const int pixels = std::stoi(size[1]);
      const int baseline = std::stoi(size[2]);
      EXPECT_EQ(run.exitStatus, run.errors.find("\n  0x") == run.errors.npos ? 0 : 1);
      const std::string pfn = readFile(dir / "font.pfn");
      const std::set<std::size_t> named = namedBytes(run.errors);
      FT_Face face = nullptr;
      ASSERT_EQ(FT_New_Face(library, font.c_str(), 0, &face), 0);
      ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)), 0);
      for (std::size_t byte = 1; byte < 256; ++byte) {
        const char32_t character = cp437[byte];
        const std::string letter = pfn.substr(layout::pfnLetterOffset(byte), 128);
        if (character >= 0x2500 && character <= 0x259F) continue;
        if (named.contains(byte) || FT_Get_Char_Index(face, character) == 0) continue;
        // Its own glyph, as FreeType renders it; one that does not fit is named in a note.
        const std::optional<std::string> rendered = renderedLetter(face, character, baseline);
        ASSERT_TRUE(rendered) << "byte " << byte << " cut without a note";
        EXPECT_EQ(letter, *rendered) << "byte " << byte;
      }
      FT_Done_Face(face);
      // The box lines reach the letter's edges: ─ its sides, │ its top and bottom, ┼ all four.
      const std::string cross = pfn.substr(layout::pfnLetterOffset(0xC5), 128);
      const std::string across = pfn.substr(layout::pfnLetterOffset(0xC4), 128);
      const std::string down = pfn.substr(layout::pfnLetterOffset(0xB3), 128);
      EXPECT_NE(across.find("11111111"), across.npos);
      EXPECT_NE(down.substr(0, 8), "00000000");
      for (std::size_t row = 0; row < 16; ++row) {
        EXPECT_EQ(down.substr(row * 8, 8), down.substr(0, 8)) << "row " << row;
        const std::string crossRow = cross.substr(row * 8, 8);
        EXPECT_TRUE(crossRow == down.substr(0, 8) || crossRow == "11111111") << "row " << row;
      }
      // korvane-view lays the font out as the same letters.
      RunOptions view;
      view.program = KORVANE_VIEW_BINARY;
      view.arguments = {font, "font.pfn"};
      view.workingDir = dir.path();
      const RunResult same = runProgram("", view);
      EXPECT_EQ(same.exitStatus, 0) << same.errors;
      EXPECT_TRUE(same.output.ends_with("\nsame letters\n")) << same.output;
    }
  }
  FT_Done_FreeType(library);
  EXPECT_GT(fonts, 0U);
}

// The tests' own outline font: at the size given, a glyph out of the letter is left out and
// named, with status 1; its box line is drawn, its .notdef never shown.
TEST(OutlineFonts, AtAGivenSizeAGlyphOutOfTheLetterIsNamedAndTheStatusOne) {
  const fs::path font = fs::path(KORVANE_OUTLINE_FONTS) / "korvane-test.ttf";
  if (std::string(KORVANE_OUTLINE_FONTS).empty() || !fs::exists(font)) {
    GTEST_SKIP() << "python3-fonttools is not installed: no outline font";
  }
  ScratchDir dir;
  const RunResult fitting = runPfn({"--code-page", "CP437", font.string(), "fit.pfn"}, dir.path());
  EXPECT_NE(fitting.errors.find(": rendered at 16 pixels, baseline 13 rows down\n"),
            std::string::npos)
      << fitting.errors;
  EXPECT_NE(fitting.errors.find(": 48 line graphics drawn by rule, to join: 0xB0-0xDF\n"),
            std::string::npos)
      << fitting.errors;
  // It has few of CP437's characters: the rest are missing, their letters empty, not .notdef.
  EXPECT_EQ(fitting.exitStatus, 1);
  EXPECT_NE(fitting.errors.find("\n  0x42 U+0042 B\n"), std::string::npos) << fitting.errors;
  const std::string pfn = readFile(dir / "fit.pfn");
  EXPECT_EQ(pfn.substr(layout::pfnLetterOffset('B'), 128), std::string(128, '0'));
  // The Cyrillic А is the Latin A.
  const RunResult cyrillic =
      runPfn({"--code-page", "ISO-8859-5", font.string(), "cyr.pfn"}, dir.path());
  EXPECT_NE(cyrillic.errors.find(": 0xB0 \u0410 U+0410 from A U+0041\n"), std::string::npos)
      << cyrillic.errors;
  const RunResult large =
      runPfn({"--pixels", "17", "--code-page", "CP437", font.string(), "big.pfn"}, dir.path());
  EXPECT_NE(large.errors.find(": rendered at 17 pixels, baseline "), std::string::npos);
  EXPECT_NE(large.errors.find(": the glyph of U+007C |, byte 0x7C ("), std::string::npos)
      << large.errors;
  EXPECT_NE(large.errors.find("reaches out of the letter of 8 x 16: left out\n"),
            std::string::npos);
  // Once, after the glyphs: what an outline font does without --pixels.
  const std::string fitted =
      ": glyphs at --pixels 17 reach out of the letter of 8 x 16: an outline font is rendered to "
      "fit it, at the largest size at which every glyph does, where --pixels names none\n";
  ASSERT_NE(large.errors.find(fitted), std::string::npos) << large.errors;
  EXPECT_EQ(large.errors.find(fitted), large.errors.rfind(fitted));
  EXPECT_GT(large.errors.find(fitted), large.errors.rfind(": left out\n"));
  EXPECT_EQ(fitting.errors.find("where --pixels names none"), std::string::npos);
  EXPECT_EQ(large.exitStatus, 1);
}

}  // namespace
}  // namespace korvane::testing
