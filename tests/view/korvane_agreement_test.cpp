// The CPF file that korvane writes and the PFN file it came from compare as the same, and draw
// the same letters.
#include <gtest/gtest.h>

#include <random>

#include "conversion/font_layouts.h"
#include "view/fonts/view_font.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

using view::FontFile;
using view::FontKind;
using view::ViewFont;

TEST(KorvaneAgreement, TheExampleFontDrawsAlikeAsPfnAndAsTheCpfKorvaneWrites) {
  ScratchDir dir;
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  const std::string cpf = convertWithKorvane(dir.path(), pfn);
  EXPECT_EQ(cpf, readFile(examplePath("korvane-expected.cpf")));
  const FontFile pfnFile = FontFile::inMemory("a", pfn);
  const FontFile cpfFile = FontFile::inMemory("b", cpf);
  const ViewFont source = ViewFont::load(pfnFile, FontKind::pfn);
  const ViewFont target = ViewFont::load(cpfFile, FontKind::cpf);
  ASSERT_EQ(target.letterCount, source.letterCount + 1);
  for (std::size_t i = 0; i < source.letterCount; ++i) {
    EXPECT_EQ(target.letter(i).rows, source.letter(i).rows) << i;
  }
  EXPECT_TRUE(target.letter(source.letterCount).empty());
}

// A PFN as people make them by hand or by script: random sizes (a short last letter, the
// header alone, more than 256 letters), random bytes among the pixel characters, line ends
// between the rows or letters; now and then a "%" or a digit above 1, which korvane refuses or
// weighs. Whatever korvane writes from it compares as the same.
std::string randomPfn(std::mt19937& random) {
  std::string pfn;
  const std::size_t headerBytes =
      random() % 20 == 0 ? random() % (layout::headerLength + 1) : layout::headerLength;
  for (std::size_t i = 0; i < headerBytes; ++i) pfn += static_cast<char>(random() % 256);
  const std::size_t letters = random() % 10 == 0 ? 250 + random() % 20 : random() % 40;
  const std::size_t tail = random() % 3 == 0 ? random() % 128 : 0;
  const int lineEnds = static_cast<int>(random() % 3);  // none, after each row, at random
  const int odd = static_cast<int>(random() % 4);       // how many in 1000 are stray or weighing
  for (std::size_t i = 0; i < letters * 128 + tail; ++i) {
    if (lineEnds == 1 && i % 8 == 0 && i > 0) pfn += random() % 2 != 0 ? "\r\n" : "\n";
    if (lineEnds == 2 && random() % 100 == 0) pfn += "\n";
    const auto roll = static_cast<int>(random() % 1000);
    if (roll < odd) {
      pfn += " x\t\0%23"[random() % 7];
    } else if (roll < 2 * odd) {
      pfn += static_cast<char>(random() % 256);
    } else {
      pfn += random() % 2 != 0 ? '1' : '0';
    }
  }
  return pfn;
}

TEST(KorvaneAgreement, EveryPfnAndTheCpfKorvaneWritesFromItCompareAsTheSame) {
  ScratchDir dir;
  std::mt19937 random(17);
  int refused = 0;
  for (int run = 0; run < 300; ++run) {
    const std::string pfn = randomPfn(random);
    std::filesystem::remove(dir / "OUT.CPF");
    convertWithKorvane(dir.path(), pfn);
    const RunResult compared = runView({"in.pfn", "OUT.CPF"}, dir.path());
    // Every letter the CPF holds agrees; where it cannot hold the font (a letter refused, the
    // letters past the 256th), that is the one difference, and no match.
    const std::string& output = compared.output;
    const bool refuses = output.find("(it refuses letter") != std::string::npos;
    const bool unread = output.find("th: korvane reads no more") != std::string::npos;
    ASSERT_EQ(compared.exitStatus, refuses || unread ? 1 : 0) << "run " << run << "\n"
                                                              << output << compared.errors;
    const std::string closing = output.substr(output.rfind("\n\n") + 2);
    ASSERT_TRUE(refuses || unread ? closing.starts_with("same letters, but ") &&
                                        closing.find("differ") == std::string::npos
                                  : closing == "same letters\n")
        << output;
    refused += refuses ? 1 : 0;
  }
  // Refused letters are among the cases.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace korvane::testing
