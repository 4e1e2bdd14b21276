// Whole runs of korvane-view drawing a text in a font's letters (--text), on the terminal and as
// a PNG, and the letters of a range of characters (--letter A-Z).
#include <gtest/gtest.h>
#include <png.h>

#include "conversion/font_layouts.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

const std::string latFont = "/usr/share/consolefonts/Lat15-Fixed16.psf.gz";

// The PFN that korvane-pfn makes of a font by a code page.
std::string pfnOf(const fs::path& dir, const std::string& font, const std::string& codePage) {
  RunOptions options;
  options.program = KORVANE_PFN_BINARY;
  options.arguments = {"--code-page", codePage, font, "font.pfn"};
  options.workingDir = dir;
  runProgram("", options);
  return readFile(dir / "font.pfn");
}

// The rows of a PFN's letters side by side as --ascii draws them, a letter of none empty.
std::string asciiRows(const std::string& pfn, const std::vector<int>& letters) {
  std::string rows;
  for (std::size_t row = 0; row < layout::letterRows; ++row) {
    for (const int letter : letters) {
      for (std::size_t column = 0; column < layout::letterColumns; ++column) {
        const std::size_t at = letter < 0
                                   ? 0
                                   : layout::pfnLetterOffset(static_cast<std::size_t>(letter)) +
                                         row * layout::letterColumns + column;
        rows += letter >= 0 && pfn[at] == '1' ? '#' : '.';
      }
    }
    rows += '\n';
  }
  return rows;
}

// What follows the title: the drawing and the notes.
std::string afterTitle(const std::string& output) {
  const std::size_t end = output.find("\n\n");
  return end == output.npos ? output : output.substr(end + 2);
}

TEST(ViewText, ATextIsDrawnInItsCharactersLettersAndWhatTheCodePageLacksIsNamed) {
  if (!fs::exists(latFont))
    GTEST_SKIP() << latFont << " is missing (apt-get install console-setup-linux)";
  ScratchDir dir;
  const std::string pfn = pfnOf(dir.path(), latFont, "CP850");
  const RunResult run = runView(
      {"--ascii", "--width", "200", "--code-page", "CP850", "--text", "Grüße, Привет", latFont});
  EXPECT_EQ(run.exitStatus, 1);
  // G r ü ß e , and the space, then six letters of Cyrillic, which CP850 has not.
  const std::vector<int> letters = {'G', 'r', 0x81, 0xE1, 'e', ',', ' ', -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(afterTitle(run.output), asciiRows(pfn, letters) +
                                        "\ncharacters drawn as the empty letter:\n"
                                        "  П U+041F: in no letter of the code page\n"
                                        "  р U+0440: in no letter of the code page\n"
                                        "  и U+0438: in no letter of the code page\n"
                                        "  в U+0432: in no letter of the code page\n"
                                        "  е U+0435: in no letter of the code page\n"
                                        "  т U+0442: in no letter of the code page\n");
}

TEST(ViewText, LinesBreakAtEachLineFeedAndWhereTheWidthIsFull) {
  // The example's letters 1 to 6 stand for CP437's ☺ ☻ ♥ ♦ ♣ ♠.
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  const struct {
    std::string width;
    std::string text;
    std::vector<std::vector<int>> lines;
  } cases[] = {
      {"80", "☺☻♥", {{1, 2, 3}}},
      {"80", "☺\n♥♠", {{1}, {3, 6}}},
      {"16", "☺☻♥♦♣", {{1, 2}, {3, 4}, {5}}},
      {"7", "☺☻", {{1}, {2}}},  // a letter a line at the least
      {"80", "♠\n\n♣", {{6}, {}, {5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + c.width);
    const RunResult run = runView({"--ascii", "--width", c.width, "--code-page", "CP437", "--text",
                                   c.text, examplePath("korvane.pfn")});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    std::string expected;
    for (const auto& line : c.lines)
      expected += (expected.empty() ? "" : "\n") + asciiRows(pfn, line);
    EXPECT_EQ(afterTitle(run.output), expected);
  }
  // A character whose letter the file does not hold is drawn empty too, and named.
  const RunResult past =
      runView({"--ascii", "--code-page", "CP437", "--text", "A☺", examplePath("korvane.pfn")});
  EXPECT_EQ(past.exitStatus, 1);
  EXPECT_EQ(afterTitle(past.output), asciiRows(pfn, {-1, 1}) +
                                         "\ncharacters drawn as the empty letter:\n"
                                         "  A U+0041: letter 41 (65), past the file's 7 letters\n");
}

struct Image {
  png_uint_32 width = 0, height = 0;
  std::vector<std::uint8_t> grey;
};

Image greyImage(const fs::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Image image;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
  png.format = PNG_FORMAT_GRAY;
  image.width = png.width;
  image.height = png.height;
  image.grey.resize(PNG_IMAGE_SIZE(png));
  if (png_image_finish_read(&png, nullptr, image.grey.data(), 0, nullptr) == 0) image.grey.clear();
  return image;
}

TEST(ViewText, ThePngOfATextHoldsItsLettersPixelForPixel) {
  ScratchDir dir;
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  const RunResult run = runView({"--png", "t.png", "--scale", "3", "--code-page", "CP437", "--text",
                                 "☺☻\n♥П", examplePath("korvane.pfn")},
                                dir.path());
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.output,
            "characters drawn as the empty letter:\n"
            "  П U+041F: in no letter of the code page\n");
  const Image image = greyImage(dir / "t.png");
  ASSERT_EQ(image.width, (2 * 8 + 2) * 3u);
  ASSERT_EQ(image.height, (2 * 16 + 2) * 3u);
  ASSERT_EQ(image.grey.size(), std::size_t{image.width} * image.height);
  const std::vector<std::vector<int>> lines = {{1, 2}, {3, -1}};
  for (std::size_t y = 0; y < image.height; ++y) {
    for (std::size_t x = 0; x < image.width; ++x) {
      // A margin of one pixel of the letter's, then the letters.
      bool set = false;
      const std::size_t px = x / 3, py = y / 3;
      if (px >= 1 && py >= 1 && px <= 16 && py <= 32) {
        const int letter = lines[(py - 1) / 16][(px - 1) / 8];
        set = letter >= 0 && pfn[layout::pfnLetterOffset(static_cast<std::size_t>(letter)) +
                                 ((py - 1) % 16) * 8 + (px - 1) % 8] == '1';
      }
      ASSERT_EQ(image.grey[y * image.width + x], set ? 0 : 255) << x << ", " << y;
    }
  }
}

TEST(ViewText, ARangeOfCharactersDrawsTheirLettersInTheirOrder) {
  if (!fs::exists(latFont))
    GTEST_SKIP() << latFont << " is missing (apt-get install console-setup-linux)";
  // A to Z are one run of letters: the same as the range of their codes.
  const RunResult byCharacters = runView({"--letter", "A-Z", "--code-page", "CP850", latFont});
  EXPECT_EQ(byCharacters.exitStatus, 0);
  EXPECT_EQ(byCharacters.output,
            runView({"--letter", "0x41-0x5A", "--code-page", "CP850", latFont}).output);
  // é, ê and ë lie apart in CP850: each is drawn, in the order of the characters.
  const RunResult apart = runView({"--letter", "é-ë", "--code-page", "CP850", latFont});
  EXPECT_EQ(apart.exitStatus, 0);
  const std::size_t e1 = apart.output.find("\nletter 82 (130) é U+00E9\n");
  const std::size_t e2 = apart.output.find("\nletter 88 (136) ê U+00EA\n");
  const std::size_t e3 = apart.output.find("\nletter 89 (137) ë U+00EB\n");
  EXPECT_TRUE(e1 != apart.output.npos && e1 < e2 && e2 < e3 && e3 != apart.output.npos)
      << apart.output;
  // Characters the code page lacks are named after those it has.
  const RunResult partly = runView({"--letter", "ý-ā", "--code-page", "CP850", latFont});
  EXPECT_EQ(partly.exitStatus, 0);
  EXPECT_NE(partly.output.find("letter 98 (152) ÿ U+00FF"), std::string::npos);
  EXPECT_EQ(partly.errors, "korvane-view: " + latFont +
                               ": no letter of the file stands for 2 characters of ý-ā: Ā U+0100, "
                               "ā U+0101\n");

  ScratchDir dir;
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } refused[] = {
      {{"--letter", "Ā-ą", "--code-page", "CP850", latFont},
       latFont + ": no letter of the file stands for a character of Ā-ą in its code page"},
      {{"--letter", "é-ë", "--png", "e.png", "--code-page", "CP850", latFont},
       latFont + ": --png draws a run of letters, and the letters of the range lie apart in the "
                 "code page"},
      {{"--letter", "A-Z", examplePath("korvane.pfn")},
       examplePath("korvane.pfn").string() +
           ": --letter A-Z names characters, and no code page names the letters' characters: "
           "--code-page NAME names one"},
      {{"--text", "Hi", examplePath("korvane.pfn")},
       examplePath("korvane.pfn").string() +
           ": --text names characters, and no code page names the letters' characters: "
           "--code-page NAME names one"},
  };
  for (const auto& c : refused) {
    const RunResult run = runView(c.arguments, dir.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, "korvane-view: " + c.errors + "\n");
    EXPECT_FALSE(fs::exists(dir / "e.png"));
  }
}

}  // namespace
}  // namespace korvane::testing
