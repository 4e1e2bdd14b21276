// Both tools' memory follows the work, not the input: a font of millions of glyphs, a table of a
// million code points, many fonts merged or a CPF of a million letters take no more than the
// letters they make.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pfn_runner.h"
#include "support/font_builders.h"
#include "support/runs/peak_memory.h"
#include "support/runs/whole_run.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/readers/freetype_face.h"
#include "toolkit/images/png_image.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;

// The most either tool may hold of any input within the largest font's size.
constexpr long boundKilobytes = 64 * 1024;

// A grey PNG of width x height, white but for its first pixel, black: a few kilobytes on disk
// however many pixels it unpacks to.
std::string whitePng(std::uint32_t width, std::uint32_t height) {
  std::string rows;
  rows.reserve((std::size_t{width} + 1) * height);
  for (std::uint32_t y = 0; y < height; ++y) rows += '\0' + std::string(width, '\xFF');
  rows[1] = '\0';
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9);
  packed.resize(packedSize);
  const auto bigEndian = [](std::uint32_t n) {
    return std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16 & 0xFF),
                       static_cast<char>(n >> 8 & 0xFF), static_cast<char>(n & 0xFF)};
  };
  const auto chunk = [&bigEndian](const std::string& kind, const std::string& data) {
    const std::string body = kind + data;
    const auto sum =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
           bigEndian(static_cast<std::uint32_t>(sum));
  };
  const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\0\0\0\0", 5);
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The fonts: each within the largest size a tool reads, each small on disk but for one.
void writeFonts(const fs::path& dir) {
  // 16 M glyphs of 1 x 1 in 16 KB of gzip.
  const std::size_t many = toolkit::mostFontBytes - 64;
  writeFile(dir / "many.psf.gz", gzipped(psf2Font(std::string(many, '\x80'), many, 1, 1)));
  // 8 M glyphs with a table that gives the first 'A'.
  const std::size_t half = toolkit::mostFontBytes / 2 - 64;
  std::string tabled = psf2Font(std::string(half, '\x80'), half, 1, 1, 1);
  tabled += "A\xFF" + std::string(half - 1, '\xFF');
  writeFile(dir / "tabled.psf.gz", gzipped(tabled));
  // A table of every code point but the surrogates, a glyph each.
  std::string table;
  std::size_t count = 0;
  for (char32_t c = 0x20; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    table += fonts::utf8Of(c) + '\xFF';
    ++count;
  }
  const std::string wide =
      psf2Font(std::string(count, '\x80'), static_cast<std::uint32_t>(count), 1, 1, 1);
  writeFile(dir / "table.psf", wide + table);
  // A hex font of as many narrow glyphs as the largest font holds, some 440,000.
  std::string hex;
  for (char32_t c = 0x20; hex.size() + 64 < toolkit::mostFontBytes; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;
    char code[16];
    std::snprintf(code, sizeof code, "%06X:", static_cast<unsigned>(c));
    hex += code + std::string(32, 'F') + "\n";
  }
  writeFile(dir / "many.hex", hex);
  // 30,000 glyphs of 255 x 255, all blank, in a BDF.
  writeFile(dir / "blank.bdf.gz", gzipped(blankLargeBdf(30000)));
  // Images of as many pixels as a tool reads, and of a few more, at the widest a PNG is read.
  constexpr auto mostPixels = static_cast<std::uint32_t>(images::mostImagePixels);
  writeFile(dir / "largest.png", whitePng(mostPixels / 1024, 1024));
  writeFile(dir / "bomb.png", whitePng(65535, 1024));
  // A CPF of a million letters.
  writeFile(dir / "many.cpf", gzipped(std::string(toolkit::mostFontBytes - 7, '\x55')));
}

TEST(MemoryBound, EachToolHoldsNoMoreThanTheLettersTakeWhateverTheInput) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address checker's shadow and quarantine are no measure of the program";
#endif
  if (const std::string missing = peakMeasureMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ScratchDir dir;
  writeFonts(dir.path());
  std::string eight = "tabled.psf.gz";
  for (int i = 1; i < 8; ++i) eight += "+tabled.psf.gz";
  struct Case {
    std::vector<std::string> arguments;  // of both tools, with FONT last
    long extraKilobytes = 0;             // what FreeType may take besides
  };
  const long freeTypeKilobytes = static_cast<long>(fonts::mostFreeTypeBytes >> 10);
  const Case cases[] = {
      {{"many.psf.gz"}},
      {{"--first", "300", "many.psf.gz"}},
      {{"table.psf"}},
      {{"--first", "5", "table.psf"}},
      {{eight}},
      {{"--first", "1000", "many.hex"}},
      {{"--first", "0", "blank.bdf.gz"}, freeTypeKilobytes},
      {{"blank.bdf.gz"}, freeTypeKilobytes},
      {{"largest.png"}},
      {{"bomb.png"}},
  };
  const auto holdsToTheBound = [&](const char* tool, const std::vector<std::string>& arguments,
                                   long extraKilobytes) {
    const PeakRun peak = peakOfRun(tool, arguments, dir.path());
    const RunResult& run = peak.run;
    EXPECT_LE(peak.kilobytes, boundKilobytes + extraKilobytes)
        << tool << " " << arguments.front() << " " << arguments.back() << "\n"
        << run.errors.substr(0, 400);
    EXPECT_FALSE(run.timedOut);
  };
  for (const Case& each : cases) {
    std::vector<std::string> toPfn = each.arguments;
    toPfn.push_back("out.pfn");
    holdsToTheBound(KORVANE_PFN_BINARY, toPfn, each.extraKilobytes);
    holdsToTheBound(KORVANE_VIEW_BINARY, each.arguments, each.extraKilobytes);
  }
  // What korvane-pfn takes out of a CPF: a sheet, a BDF or hex font the 256 letters korvane
  // reads, a console font 512.
  holdsToTheBound(KORVANE_VIEW_BINARY, {"many.cpf"}, 0);
  holdsToTheBound(KORVANE_PFN_BINARY, {"--sheet", "many.cpf", "out.sheet"}, 0);
  holdsToTheBound(KORVANE_PFN_BINARY, {"--psf", "many.cpf", "out.psf"}, 0);
  holdsToTheBound(KORVANE_PFN_BINARY, {"--bdf", "many.cpf", "out.bdf"}, 0);
  holdsToTheBound(KORVANE_PFN_BINARY, {"--hex", "many.cpf", "out.hex"}, 0);
}

}  // namespace
}  // namespace korvane::testing
