// Every console font of 8 x 16 that Debian's console-setup-linux package ships: made into a PFN
// in its own order (--first 0) and converted by korvane, its CPF holds the font's first 256
// glyphs byte for byte, and a font of more says what it left out; that CPF made into a console
// font again holds them too, and its sheet makes the same PFN.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "conversion/font_layouts.h"
#include "font_readings.h"
#include "pfn_runner.h"

namespace korvane::testing {
namespace {

std::uint32_t field(const std::string& content, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = value << 8 | static_cast<std::uint8_t>(content[offset + i]);
  return value;
}

// The first 256 glyphs of a console font of 8 x 16, or "" for a font of any other size; and how
// many it holds.
std::string glyphsOf8x16(const std::string& content, std::size_t& count) {
  std::size_t start = 0;
  if (content.starts_with("\x36\x04") && content.size() > 4 && content[3] == 16) {
    start = 4;
    count = (content[2] & 1) != 0 ? 512 : 256;
  } else if (content.starts_with("\x72\xb5\x4a\x86") && content.size() >= 32 &&
             field(content, 24) == 16 && field(content, 28) == 8) {
    start = field(content, 8);
    count = field(content, 16);
  } else {
    return "";
  }
  return content.substr(start, std::min<std::size_t>(count, 256) * 16);
}

TEST(ConsoleFonts, EveryDebianFontOf8x16GoesThroughKorvaneAndBackByteForByte) {
  const std::string package = "console-setup-linux";
  if (!installed(package)) {
    GTEST_SKIP() << "the package " << package << " is not installed (apt-get install " << package
                 << ")";
  }
  const std::vector<std::string> fonts = packageFiles(package, ".psf");
  ScratchDir dir;
  std::size_t tried = 0;
  for (const std::string& font : fonts) {
    std::size_t count = 0;
    const std::string glyphs = glyphsOf8x16(unpackedFile(font), count);
    if (glyphs.empty()) continue;
    ++tried;
    SCOPED_TRACE(font);
    const RunResult made = runPfn({"--first", "0", font, "font.pfn"}, dir.path());
    ASSERT_EQ(made.exitStatus, count > 256 ? 1 : 0) << made.errors;
    EXPECT_EQ(made.errors, count > 256 ? "korvane-pfn: " + font + ": glyphs 256 to " +
                                             std::to_string(count - 1) +
                                             " left out, beyond the 256 letters; --first 256 "
                                             "takes them\n"
                                       : "");
    const std::string cpf = convertWithKorvane(dir.path(), "font.pfn");
    const std::size_t letters = glyphs.size() / 16;
    const std::string header = readFile(dir / "font.pfn").substr(0, layout::headerLength);
    ASSERT_EQ(cpf, header + glyphs + std::string(16, '\0'));

    writeFile(dir / "font.cpf", cpf);
    ASSERT_EQ(runPfn({"--psf", "font.cpf", "back.psf"}, dir.path()).exitStatus, 0);
    const std::string back = readFile(dir / "back.psf");
    ASSERT_EQ(back.size(), 32u + 256 * 16);
    EXPECT_EQ(back.substr(0, 4), "\x72\xb5\x4a\x86");
    for (const auto& [offset, value] :
         {std::pair{4, 0u}, {8, 32u}, {12, 0u}, {16, 256u}, {20, 16u}, {24, 16u}, {28, 8u}}) {
      EXPECT_EQ(field(back, static_cast<std::size_t>(offset)), value) << "at " << offset;
    }
    EXPECT_EQ(back.substr(32, letters * 16), glyphs);

    const RunResult sheet = runPfn({"--sheet", "--first", "0", font}, dir.path());
    ASSERT_EQ(sheet.exitStatus, count > 256 ? 1 : 0);
    EXPECT_EQ(runPfn({"-", "-"}, dir.path(), sheet.output).output, readFile(dir / "font.pfn"));
  }
  EXPECT_GT(tried, 0u) << "no font of 8 x 16 among the packages' files";
  std::printf("%zu fonts of 8 x 16 tried\n", tried);
}

}  // namespace
}  // namespace korvane::testing
