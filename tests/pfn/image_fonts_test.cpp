// Whole runs of korvane-pfn and korvane-view on images: the PNG that korvane-view draws of a
// font comes back from korvane-pfn as the same PFN, at every scale, with labels or without, and
// korvane-view compares it with its font as the same; a grid drawn by another program is read by
// its cells; an image that holds no letters is refused naming why.
#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

RunResult runView(const std::vector<std::string>& arguments, const fs::path& dir) {
  RunOptions options;
  options.program = KORVANE_VIEW_BINARY;
  options.arguments = arguments;
  options.workingDir = dir;
  return runProgram("", options);
}

// Runs a script of Debian's python3 in `dir`; false where PIL is not there to run it.
bool drawWithPil(const std::string& script, const fs::path& dir) {
  if (!installed("python3-pil")) return false;
  RunOptions options;
  options.program = "/usr/bin/python3";
  options.arguments = {"-c", "from PIL import Image\n" + script};
  options.workingDir = dir;
  const RunResult run = runProgram("", options);
  EXPECT_EQ(run.exitStatus, 0) << run.errors;
  return run.exitStatus == 0;
}

TEST(ImageFonts, ThePngKorvaneViewDrawsOfAFontComesBackAsTheSamePfn) {
  ScratchDir dir;
  // The example, and its letters under a header of bytes of every kind.
  std::vector<std::pair<std::string, std::string>> fonts = {{"korvane.pfn", ""},
                                                            {"header.pfn", "CP437"}};
  writeFile(dir / "korvane.pfn", exampleFile("korvane.pfn"));
  writeFile(dir / "header.pfn", std::string("N\0\x1B\n\xFF F!\x80\r", layout::headerLength) +
                                    exampleFile("korvane.pfn").substr(layout::headerLength));
  const struct {
    std::string font, codePage, package;
  } real[] = {
      {"/usr/share/consolefonts/Lat15-Fixed16.psf.gz", "CP850", "console-setup-linux"},
      {"/usr/share/fonts/X11/misc/7x14-ISO8859-1.pcf.gz", "ISO-8859-1", "xfonts-base"},
      {"/usr/share/unifont/unifont.hex", "CP866", "unifont"},
  };
  for (const auto& r : real) {
    if (!installed(r.package)) continue;
    const std::string name = "real" + std::to_string(fonts.size()) + ".pfn";
    runPfn({"--code-page", r.codePage, r.font, name}, dir.path());
    ASSERT_TRUE(fs::exists(dir / name)) << r.font;
    fonts.emplace_back(name, r.codePage);
  }
  for (const auto& [font, codePage] : fonts) {
    const std::string pfn = readFile(dir / font);
    for (const std::string scale : {"1", "3", "8"}) {
      for (const bool labelled : {false, true}) {
        if (labelled && codePage.empty()) continue;
        SCOPED_TRACE(font + " at " + scale + (labelled ? ", labelled by " + codePage : ""));
        std::vector<std::string> arguments = {"--png", "f.png", "--scale", scale, font};
        if (labelled) arguments.insert(arguments.begin(), {"--code-page", codePage});
        ASSERT_EQ(runView(arguments, dir.path()).exitStatus, 0);
        fs::remove(dir / "back.pfn");
        const RunResult back = runPfn({"f.png", "back.pfn"}, dir.path());
        EXPECT_EQ(back.exitStatus, 0) << back.errors;
        EXPECT_EQ(back.errors, "");
        EXPECT_EQ(readFile(dir / "back.pfn"), pfn);
        EXPECT_EQ(runView({"f.png", font}, dir.path()).exitStatus, 0);
      }
    }
  }
  // The CPF korvane makes of a font of 256 letters draws 257, the last the empty one korvane
  // adds, which a PFN cannot hold and which holds nothing to leave out.
  if (fonts.size() > 2) {
    writeFile(dir / "real.cpf", convertWithKorvane(dir.path(), fonts[2].first));
    ASSERT_EQ(runView({"--png", "c.png", "real.cpf"}, dir.path()).exitStatus, 0);
    const RunResult back = runPfn({"c.png", "c.pfn"}, dir.path());
    EXPECT_EQ(back.exitStatus, 0) << back.errors;
    EXPECT_EQ(readFile(dir / "c.pfn"), readFile(dir / fonts[2].first));
  }
  // Every job takes an image as the PFN it holds: its sheet makes the same PFN again.
  ASSERT_EQ(runView({"--png", "k.png", "header.pfn"}, dir.path()).exitStatus, 0);
  const RunResult sheet = runPfn({"--sheet", "k.png"}, dir.path());
  EXPECT_EQ(sheet.exitStatus, 0) << sheet.errors;
  EXPECT_EQ(runPfn({"-", "-"}, dir.path(), sheet.output).output, readFile(dir / "header.pfn"));
  // A range of letters comes back in its own places, the letters before it empty.
  ASSERT_EQ(runView({"--png", "r.png", "--letter", "2-5", "korvane.pfn"}, dir.path()).exitStatus,
            0);
  ASSERT_EQ(runPfn({"r.png", "r.pfn"}, dir.path()).exitStatus, 0);
  const std::string example = exampleFile("korvane.pfn");
  EXPECT_EQ(readFile(dir / "r.pfn"),
            example.substr(0, layout::headerLength) +
                std::string(2 * layout::pfnLetterLength, '0') +
                example.substr(layout::pfnLetterOffset(2), 4 * layout::pfnLetterLength));
}

// An editor's save of f.png as bare.png in 16-bit grey, interlaced: each of its seven passes
// the pixels from a column every so many, of the rows from one every so many.
constexpr const char* interlacedSave = R"(
import struct, zlib
im = Image.open('f.png').convert('L')
w, h = im.size
px = im.load()
raw = b''
for left, top, across, down in [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]:
    if left >= w or top >= h: continue
    for y in range(top, h, down):
        raw += b'\0' + b''.join((px[x, y] * 257).to_bytes(2, 'big') for x in range(left, w, across))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
with open('bare.png', 'wb') as out:
    out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 16, 0, 0, 0, 1)))
    out.write(chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
)";

TEST(ImageFonts, ASheetWhoseTextAnEditorDroppedIsReadFromItsPixels) {
  ScratchDir dir;
  if (!installed("python3-pil")) GTEST_SKIP() << "python3-pil is not installed";
  writeFile(dir / "header.pfn",
            std::string("NEWFACE!\xFF") + exampleFile("korvane.pfn").substr(layout::headerLength));
  const std::string pfn = readFile(dir / "header.pfn");
  const struct {
    std::vector<std::string> view;
    std::string letters;  // those of the PFN the image holds
    std::string save = "Image.open('f.png').convert('RGB').save('bare.png')";
  } cases[] = {
      {{"--scale", "1"}, pfn.substr(layout::headerLength)},
      {{"--scale", "5", "--code-page", "CP437"}, pfn.substr(layout::headerLength)},
      {{"--letter", "3-6"},
       std::string(3 * layout::pfnLetterLength, '0') + pfn.substr(layout::pfnLetterOffset(3))},
      {{"--scale", "3"}, pfn.substr(layout::headerLength), interlacedSave},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view.back());
    std::vector<std::string> arguments = c.view;
    arguments.insert(arguments.end(), {"--png", "f.png", "header.pfn"});
    ASSERT_EQ(runView(arguments, dir.path()).exitStatus, 0);
    // An editor's save: the same pixels, in colours of its own, the text gone.
    ASSERT_TRUE(drawWithPil(c.save, dir.path()));
    const RunResult given =
        runPfn({"--header", "4E 45 57 46 41 43 45 21 FF", "bare.png", "given.pfn"}, dir.path());
    EXPECT_EQ(given.exitStatus, 0);
    EXPECT_EQ(given.errors,
              "korvane-pfn: bare.png: no geometry in the image's text: its letters read from the "
              "cells on its grey ground, as korvane-view draws a sheet\n");
    EXPECT_EQ(readFile(dir / "given.pfn"), "NEWFACE!\xFF" + c.letters);
    const RunResult plain = runPfn({"bare.png", "plain.pfn"}, dir.path());
    EXPECT_EQ(plain.exitStatus, 0);
    EXPECT_NE(plain.errors.find("bare.png: no header in the image's text"), std::string::npos);
    EXPECT_EQ(readFile(dir / "plain.pfn"), "KORVANE\x08\x10" + c.letters);
  }
}

// The example's seven letters drawn as a grid of 4 a row, each pixel 3 x 3, 2 pixels between
// the cells, on a transparent ground: set pixels black, clear ones white, and a few of each a
// grey that reads as what it is nearer.
std::string gridScript() {
  const std::string example = exampleFile("korvane.pfn");
  std::string letters = "letters = [";
  for (std::size_t i = 0; i < 7; ++i) {
    letters += "'" + example.substr(layout::pfnLetterOffset(i), layout::pfnLetterLength) + "',";
  }
  return letters + R"(]
k, gap, per = 3, 2, 4
im = Image.new('LA', (per * 8 * k + (per - 1) * gap, 2 * 16 * k + gap), (0, 0))
for n, letter in enumerate(letters):
    x0, y0 = (n % per) * (8 * k + gap), (n // per) * (16 * k + gap)
    for i, bit in enumerate(letter):
        for dx in range(k):
            for dy in range(k):
                im.putpixel((x0 + i % 8 * k + dx, y0 + i // 8 * k + dy), (0 if bit == '1' else 255, 255))
im.putpixel((2, 2), (100, 255))
im.putpixel((0, 0), (200, 255))
im.save('grid.png')
)";
}

TEST(ImageFonts, AGridDrawnByAnotherProgramIsReadByItsCells) {
  ScratchDir dir;
  if (!drawWithPil(gridScript(), dir.path())) GTEST_SKIP() << "python3-pil is not installed";
  const std::string example = exampleFile("korvane.pfn");
  const std::string letters = example.substr(layout::headerLength) +
                              std::string(layout::pfnLetterLength, '0');  // the 8th cell
  const RunResult run = runPfn({"--per-row", "4", "--gap", "2", "grid.png", "out.pfn"}, dir.path());
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.errors,
            "korvane-pfn: grid.png: 2 pixels between black and white, read as set where darker "
            "than half\n"
            "korvane-pfn: grid.png: no header in the image's text: the header KORVANE.. of the "
            "fonts korvane-pfn makes; --header gives another\n");
  const std::string out = readFile(dir / "out.pfn");
  EXPECT_EQ(out, "KORVANE\x08\x10" + letters);
  // The header given; and the same grid seen as 16 a row is no grid of whole cells.
  ASSERT_EQ(
      runPfn({"--per-row=4", "--gap=2", "--header", "4E45574641434521FF", "grid.png", "given.pfn"},
             dir.path())
          .exitStatus,
      0);
  EXPECT_EQ(readFile(dir / "given.pfn"), "NEWFACE!\xFF" + letters);
  // korvane-view reads the grid alike, and proves the PFN made of it.
  const RunResult compared =
      runView({"--per-row", "4", "--gap", "2", "grid.png", "out.pfn"}, dir.path());
  EXPECT_EQ(compared.exitStatus, 0) << compared.output << compared.errors;
  const RunResult wrong = runPfn({"grid.png", "wrong.pfn"}, dir.path());
  EXPECT_EQ(wrong.exitStatus, 1);
  EXPECT_EQ(wrong.errors,
            "korvane-pfn: grid.png: an image of 102 x 98 pixels is no grid of whole cells: 16 "
            "cells a row of 8 x 16 pixels times a whole scale, 0 pixels between two, do not fill "
            "it\n");
}

TEST(ImageFonts, AnImageThatHoldsNoLettersIsRefusedSayingWhy) {
  ScratchDir dir;
  const std::string script = R"(
Image.new('L', (128, 16), 255).save('white.png')
grey = Image.new('P', (128, 16), 0)
grey.putpalette([100, 100, 100, 200, 200, 200])
for x in range(0, 128, 3): grey.putpixel((x, 5), 1)
grey.save('greys.png')
odd = Image.new('1', (130, 16), 1)
odd.putpixel((3, 3), 0)
odd.save('odd.png')
from PIL import PngImagePlugin
lie = PngImagePlugin.PngInfo()
lie.add_text('korvane-view sheet', 'first=100000000 letters=256 scale=1 character-lines=0 title-lines=3 title-columns=59')
odd.save('lie.png', pnginfo=lie)
lie = PngImagePlugin.PngInfo()
lie.add_text('korvane-view sheet', 'first=18446744073709551615 letters=1 scale=1 character-lines=0 title-lines=0 title-columns=0')
odd.save('last.png', pnginfo=lie)
)";
  if (!drawWithPil(script, dir.path())) GTEST_SKIP() << "python3-pil is not installed";
  writeFile(dir / "cut.png", readFile(dir / "odd.png").substr(0, 60));
  const struct {
    std::string image, message;
  } cases[] = {
      {"white.png", "an image of one colour, in which no letter is drawn"},
      {"greys.png",
       "an image of greys alone, neither black nor white, which draws no set and clear pixels"},
      {"odd.png",
       "an image of 130 x 16 pixels is no grid of whole cells: 16 cells a row of 8 x 16 pixels "
       "times a whole scale, 0 pixels between two, do not fill it"},
      // A geometry in the text that no sheet has: refused, not taken as letters to make.
      {"lie.png",
       "a sheet whose text says a geometry that korvane-view never draws in an image of 130 x 16 "
       "pixels: first=100000000 letters=256 scale=1 character-lines=0 title-lines=3 "
       "title-columns=59"},
      {"last.png",
       "a sheet whose text says a geometry that korvane-view never draws in an image of 130 x 16 "
       "pixels: first=18446744073709551615 letters=1 scale=1 character-lines=0 title-lines=0 "
       "title-columns=0"},
  };
  for (const auto& c : cases) {
    for (const std::string tool : {"pfn", "view"}) {
      SCOPED_TRACE(c.image + " by korvane-" + tool);
      const RunResult run =
          tool == "pfn" ? runPfn({c.image, "out.pfn"}, dir.path()) : runView({c.image}, dir.path());
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_EQ(run.errors, "korvane-" + tool + ": " + c.image + ": " + c.message + "\n");
      EXPECT_FALSE(fs::exists(dir / "out.pfn"));
    }
  }
  // Cut in its rows, and before their check: refused either way, all the memory taken given
  // back.
  const std::string odd = readFile(dir / "odd.png");
  writeFile(dir / "check-cut.png", odd.substr(0, odd.size() - 16));
  for (const std::string image : {"cut.png", "check-cut.png"}) {
    const RunResult cut = runPfn({image, "out.pfn"}, dir.path());
    EXPECT_EQ(cut.exitStatus, 1);
    EXPECT_EQ(cut.errors, "korvane-pfn: " + image +
                              ": a PNG image that cannot be read (the file ends too soon)\n");
  }
}

}  // namespace
}  // namespace korvane::testing
