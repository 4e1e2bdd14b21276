// The CPF file that korvane writes and the PFN file it came from draw the same letters.
#include <gtest/gtest.h>

#include <random>

#include "view/view_font.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

using view::FontKind;
using view::ViewFont;

// Converts `pfn` with the built korvane, answering its two questions from redirected input,
// and gives the CPF file it wrote.
std::string convertWithKorvane(const std::string& pfn) {
  ScratchDir dir;
  writeFile(dir / "in.pfn", pfn);
  RunOptions options;
  options.workingDir = dir.path();
  const RunResult run = runProgram("in.pfn\r\nout.cpf\r\n", options);
  EXPECT_EQ(run.exitStatus, 0);
  return readFile(dir / "OUT.CPF");  // korvane folds names to upper case
}

// korvane packs up to 256 letters, and after them one of zero bytes; a file of the header
// alone gives it one letter of zero bytes to pack before that one. At a letter it cannot pack
// it stops, and the CPF holds the letters before it.
void expectSameLetters(const std::string& pfn, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(view::detectFontKind(pfn), FontKind::pfn);
  const ViewFont source = view::loadViewFont(pfn, FontKind::pfn);
  const ViewFont target = view::loadViewFont(convertWithKorvane(pfn), FontKind::cpf);
  EXPECT_EQ(target.header, source.header);
  EXPECT_EQ(target.leftOver, 0u);

  const std::size_t converted = std::min<std::size_t>(source.letters.size(), 256);
  std::size_t packed = 0;
  while (packed < converted && source.letters[packed].refusal.empty()) ++packed;
  const bool stopped = packed < converted;
  ASSERT_EQ(target.letters.size(), stopped ? packed : std::max<std::size_t>(converted, 1) + 1);
  for (std::size_t i = 0; i < target.letters.size(); ++i) {
    const view::LetterBitmap drawn = i < packed ? source.letters[i].rows : view::LetterBitmap{};
    EXPECT_EQ(target.letters[i].rows, drawn) << "letter " << i;
  }
}

TEST(KorvaneAgreement, TheExampleFontDrawsAlikeAsPfnAndAsTheCpfKorvaneWrites) {
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  expectSameLetters(pfn, "example");
  // And the CPF that korvane writes is the example's expected one.
  EXPECT_EQ(convertWithKorvane(pfn), readFile(examplePath("korvane-expected.cpf")));
}

TEST(KorvaneAgreement, GeneratedFontsDrawAlikeAsPfnAndAsTheCpfKorvaneWrites) {
  std::mt19937 random(12);
  // How many letters, and how often a pixel character is a digit above 1 or a "%", which
  // korvane weighs (a "2" carries into the pixel before it) or refuses.
  const struct {
    std::size_t letters;
    int oddInTenThousand;
  } fonts[] = {{0, 0}, {1, 0}, {16, 0}, {255, 0}, {256, 0}, {300, 0}, {64, 20}, {200, 3}};
  for (const auto& font : fonts) {
    std::string pfn = testHeader;
    for (std::size_t i = 0; i < 128 * font.letters; ++i) {
      const auto roll = static_cast<int>(random() % 10000);
      if (roll < font.oddInTenThousand) {
        pfn += "23456789%"[random() % 9];
      } else {
        pfn += random() % 2 != 0 ? '1' : '0';
      }
    }
    expectSameLetters(pfn, std::to_string(font.letters) + " letters, " +
                               std::to_string(font.oddInTenThousand) + " odd in 10000");
  }
}

}  // namespace
}  // namespace korvane::testing
