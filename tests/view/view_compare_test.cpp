// Whole runs of korvane-view comparing two fonts: status 0 when the same, 1 when they differ,
// 2 on trouble.
#include <gtest/gtest.h>

#include "conversion/font_layouts.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

using layout::cpfLetterLength;
using layout::cpfLetterOffset;

class ViewCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    pfn_ = readFile(examplePath("korvane.pfn"));
    // The conversion also leaves its result in the directory as OUT.CPF, which the tests name
    // without writing it themselves.
    cpf_ = convertWithKorvane(dir_.path(), pfn_);
    writeFile(dir_ / "font.pfn", pfn_);
  }

  // Puts the options before the two names and runs in the scratch directory, so the output shows
  // the bare file names. An empty option list selects the half-block drawing in place of ASCII.
  RunResult compare(const std::string& a, const std::string& b,
                    std::vector<std::string> options = {"--ascii"}) {
    options.push_back(a);
    options.push_back(b);
    return runView(options, dir_.path());
  }

  // The example's header, as a comparison shows it.
  std::string exampleHeader() const { return shownHeader(pfn_.substr(0, layout::headerLength)); }

  ScratchDir dir_;
  std::string pfn_;
  std::string cpf_;
};

TEST_F(ViewCompare, APfnAndTheCpfKorvaneWritesFromItAreTheSame) {
  // The PFN side is counted as the letters korvane would write, 7 and an empty one, so it matches
  // the 8 in the CPF and no count difference is reported.
  const RunResult same = compare("font.pfn", "OUT.CPF");
  EXPECT_EQ(same.output,
            "A: font.pfn: PFN, 7 letters, from which korvane writes 8 (an empty one last)\n"
            "B: OUT.CPF: CPF, 8 letters\n"
            "header: the same: " +
                exampleHeader() + "\n\nsame letters\n");
  EXPECT_EQ(same.errors, "");
  EXPECT_EQ(same.exitStatus, 0);
  // Either way round, and with line ends in the PFN, which weigh nothing.
  EXPECT_EQ(compare("OUT.CPF", "font.pfn").exitStatus, 0);
  writeFile(dir_ / "lines.pfn", pfn_ + "\r\n");
  // korvane puts its output under the upper-case form of the name it is given, here LINES.CPF.
  writeFile(dir_ / "LINES.CPF", convertWithKorvane(dir_.path(), pfn_ + "\r\n", "lines.cpf"));
  EXPECT_EQ(compare("lines.pfn", "LINES.CPF").exitStatus, 0);
  // Two of a kind, letter by letter.
  writeFile(dir_ / "copy.cpf", cpf_);
  EXPECT_EQ(compare("OUT.CPF", "copy.cpf").exitStatus, 0);
  EXPECT_EQ(compare("font.pfn", "font.pfn").exitStatus, 0);
}

TEST_F(ViewCompare, ALetterThatDiffersIsShownSideBySide) {
  std::string changed = cpf_;
  // The lowest bit of a row byte is its rightmost pixel: 0xC3, drawn ##....##, becomes 0xC2, drawn
  // ##....#.
  changed[cpfLetterOffset(3) + 4] ^= 0x01;  // letter 3, row 4, the rightmost pixel
  writeFile(dir_ / "pixel.cpf", changed);
  const RunResult result = compare("font.pfn", "pixel.cpf");
  EXPECT_EQ(result.exitStatus, 1);
  // Only rows 0 to 5 are spelled out, enough to show that row 4 carries the mark and its
  // neighbours do not.
  const std::string shown =
      "\nletter 03 (3)  A | B\n"
      "........ | ........\n"
      "........ | ........\n"
      "##....## | ##....##\n"
      "##....## | ##....##\n"
      "##....## | ##....#.  <\n"
      "##....## | ##....##\n";
  EXPECT_NE(result.output.find(shown), std::string::npos) << result.output;
  EXPECT_TRUE(result.output.ends_with("\n\n1 letter differs\n")) << result.output;
  // On half blocks: the line that holds the row.
  const RunResult blocks = compare("font.pfn", "pixel.cpf", {});
  // One text line holds two pixel rows, here 4 and 5. The changed pixel is missing from the upper
  // row only, so the last character on the B side is a lower half block.
  EXPECT_NE(blocks.output.find("██    ██ | ██    █▄  <\n"), std::string::npos) << blocks.output;
}

TEST_F(ViewCompare, EachLetterIsHeadedByTheCharacterEitherSideGivesAndAIsDrawnOnTheLeft) {
  // A hex font laid out as CP437 labels its letters; the example PFN does not, and takes the
  // labels of the font it is compared with, on either side.
  writeFile(dir_ / "u.hex", "263A:" + std::string(32, 'F') + "\n");
  const RunResult labelled = compare("u.hex", "font.pfn");
  EXPECT_NE(labelled.output.find("\nletter 01 (1) U+263A  A | B\n"
                                 "######## | ........  <\n"),
            std::string::npos)
      << labelled.output;
  const RunResult plain = compare("font.pfn", "u.hex");
  EXPECT_NE(plain.output.find("\nletter 01 (1) U+263A  A | B\n"
                              "........ | ########  <\n"),
            std::string::npos)
      << plain.output;
}

TEST_F(ViewCompare, TheHeaderAndTheCountsAreComparedToo) {
  std::string header = cpf_;
  // Only a header byte changes, so status 1 here comes from the header and not from a letter.
  header[0] = 'X';
  writeFile(dir_ / "header.cpf", header);
  const RunResult headed = compare("font.pfn", "header.cpf");
  const std::string differs = "header differs:\n  A: " + exampleHeader() +
                              "\n  B: " + shownHeader(header.substr(0, layout::headerLength)) +
                              "\n";
  EXPECT_NE(headed.output.find(differs), std::string::npos) << headed.output;
  EXPECT_TRUE(headed.output.ends_with("\nsame letters, but the header differs\n"));
  EXPECT_EQ(headed.exitStatus, 1);

  // Without the empty letter korvane writes last, and with a piece of a letter after them.
  writeFile(dir_ / "short.cpf", cpf_.substr(0, cpf_.size() - cpfLetterLength) + "abc");
  const RunResult shorter = compare("font.pfn", "short.cpf");
  EXPECT_NE(shorter.output.find("letter counts differ: A 8, B 7\n"), std::string::npos);
  // Letters are numbered from 0, so 07 is the eighth, the empty one that korvane adds.
  EXPECT_NE(shorter.output.find("\nletter 07 (7): only in A\n"), std::string::npos);
  EXPECT_NE(shorter.output.find("\nB ends 3 bytes into letter 07 (7)\n"), std::string::npos);
  EXPECT_TRUE(shorter.output.ends_with(
      "\n1 letter differs and the bytes after the last whole letter differ\n"))
      << shorter.output;
  EXPECT_EQ(shorter.exitStatus, 1);

  // Two CPFs of different lengths.
  writeFile(dir_ / "more.cpf", cpf_ + cpf_.substr(layout::cpfLettersOffset));
  const RunResult more = compare("OUT.CPF", "more.cpf");
  EXPECT_NE(more.output.find("\nletters 08 (8) to 0F (15): only in B\n"), std::string::npos)
      << more.output;
  EXPECT_TRUE(more.output.ends_with("\n8 letters differ\n"));
  EXPECT_EQ(more.exitStatus, 1);
}

TEST_F(ViewCompare, AnOldLongerTargetKorvaneDidNotTruncateIsNamedSo) {
  // korvane writes 257 letters from 256, then a font of one letter over the same file.
  writeFile(dir_ / "BIG.CPF", "");
  convertWithKorvane(dir_.path(), pfnFont(std::vector<view::LetterBitmap>(256, {0x3C})), "big.cpf");
  const std::string one = pfnFont({{0x18, 0x18}});
  const std::string written = convertWithKorvane(dir_.path(), one, "big.cpf");
  ASSERT_EQ(written.size(), cpfLetterOffset(257));
  writeFile(dir_ / "one.pfn", one);
  const RunResult result = compare("one.pfn", "BIG.CPF");
  EXPECT_NE(result.output.find("\nB holds 4080 bytes after the last letter korvane writes: an old, "
                               "longer target that korvane did not truncate\n"),
            std::string::npos)
      << result.output;
  EXPECT_TRUE(result.output.ends_with("\nsame letters, but B holds 4080 bytes after them\n"))
      << result.output;
  EXPECT_EQ(result.exitStatus, 1);
  // Either side may be the old target; one byte more is one too many.
  const RunResult swapped = compare("BIG.CPF", "one.pfn");
  EXPECT_TRUE(swapped.output.ends_with("\nsame letters, but A holds 4080 bytes after them\n"))
      << swapped.output;
  writeFile(dir_ / "byte.cpf", convertWithKorvane(dir_.path(), one, "fresh.cpf") + "x");
  const RunResult byte = compare("one.pfn", "byte.cpf");
  EXPECT_NE(byte.output.find("\nB holds 1 byte after the last letter korvane writes: an old, "
                             "longer target that korvane did not truncate\n"),
            std::string::npos)
      << byte.output;
  EXPECT_EQ(byte.exitStatus, 1);
}

// Two files are the same when korvane reads the same letters from them and the same bytes follow
// the last whole letter; bytes that differ there are shown.
TEST_F(ViewCompare, TheBytesAfterTheLastWholeLetterAreComparedByteForByte) {
  // Each tail is shorter than the 16 bytes of a letter, so all these files still count 8 letters
  // and differ only in what follows.
  writeFile(dir_ / "a.cpf", cpf_ + "abc");
  writeFile(dir_ / "b.cpf", cpf_ + "abc");
  writeFile(dir_ / "c.cpf", cpf_ + "xyz");
  writeFile(dir_ / "d.cpf", cpf_ + "ab");
  const std::string sides = "A: a.cpf: CPF, 8 letters\n";
  const std::string header = "header: the same: " + exampleHeader() + "\n";
  // The cases cover equal tails, tails of one length with other bytes, a tail that is the
  // beginning of the other, and no tail at all.
  const struct {
    std::string other;
    std::string ends;
    int status;
  } cases[] = {
      {"b.cpf", "\nsame letters\n", 0},
      {"c.cpf",
       "\nA ends 3 bytes into letter 08 (8)\nB ends 3 bytes into letter 08 (8)\n"
       "the bytes after the last whole letter differ:\n  A: 61 62 63  abc\n  B: 78 79 7A  xyz\n"
       "\nsame letters, but the bytes after the last whole letter differ\n",
       1},
      {"d.cpf",
       "\nA ends 3 bytes into letter 08 (8)\nB ends 2 bytes into letter 08 (8)\n"
       "the bytes after the last whole letter differ:\n  A: 61 62 63  abc\n  B: 61 62  ab\n"
       "\nsame letters, but the bytes after the last whole letter differ\n",
       1},
      {"OUT.CPF",
       "\nA ends 3 bytes into letter 08 (8)\n"
       "the bytes after the last whole letter differ:\n  A: 61 62 63  abc\n  B: none\n"
       "\nsame letters, but the bytes after the last whole letter differ\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other);
    const RunResult result = compare("a.cpf", c.other);
    // The whole output is compared, so an extra line, such as a letter reported by mistake, would
    // fail the case.
    EXPECT_EQ(result.output, sides + "B: " + c.other + ": CPF, 8 letters\n" + header + c.ends);
    EXPECT_EQ(result.exitStatus, c.status);
  }
}

// The closing line is one sentence that names each difference found, whatever else differs.
TEST_F(ViewCompare, TheClosingLineNamesEveryDifference) {
  std::string header = cpf_;
  header[0] = 'X';
  // Built on the changed header, so letter.cpf differs from the example in both its header and
  // letter 3.
  std::string letterToo = header;
  letterToo[cpfLetterOffset(3) + 4] ^= 0x01;
  writeFile(dir_ / "header.cpf", header);
  writeFile(dir_ / "tail.cpf", cpf_ + "abc");
  writeFile(dir_ / "letter.cpf", letterToo);
  // Two letters' worth of filler, 2 * 16 = 32 bytes, follow the 8 letters that korvane writes from
  // font.pfn.
  writeFile(dir_ / "OLD.CPF", letterToo + std::string(2 * cpfLetterLength, 'Z'));
  // korvane writes a header of zero bytes and the empty letter from an empty PFN.
  writeFile(dir_ / "empty.pfn", "");
  // This is the example's header, one empty letter and 4096 filler bytes. The empty letter matches
  // the one from the empty PFN, so only the header and the tail differ.
  writeFile(dir_ / "BIG.CPF", cpf_.substr(0, cpfLetterOffset(0)) +
                                  std::string(cpfLetterLength, '\0') + std::string(4096, 'Z'));
  const struct {
    std::string a, b;
    std::string closing;
  } cases[] = {
      {"header.cpf", "tail.cpf",
       "same letters, but the header differs and the bytes after the last whole letter differ"},
      {"empty.pfn", "BIG.CPF",
       "same letters, but the header differs and B holds 4096 bytes after them"},
      {"OUT.CPF", "letter.cpf", "1 letter differs and the header differs"},
      {"letter.cpf", "tail.cpf",
       "1 letter differs, the header differs and the bytes after the last whole letter differ"},
      {"font.pfn", "OLD.CPF",
       "1 letter differs, the header differs and B holds 32 bytes after the last letter korvane "
       "writes"},
  };
  for (const auto& c : cases) {
    const RunResult result = compare(c.a, c.b);
    // The blank line in front of the sentence pins its beginning, so a further difference named
    // before the expected ones would fail the test.
    EXPECT_TRUE(result.output.ends_with("\n\n" + c.closing + "\n")) << c.a << " " << c.b << "\n"
                                                                    << result.output;
    EXPECT_EQ(result.exitStatus, 1) << c.a << " " << c.b;
  }
}

// A letter korvane refuses is no blank letter, though neither draws a pixel.
TEST_F(ViewCompare, ALetterKorvaneRefusesDiffersFromABlankOne) {
  std::string refused = pfnFont({{}});
  // The percent sign makes korvane refuse the letter. Both letters have only clear pixels, so the
  // comparison has to look at the refusal as well as the bits.
  refused[layout::pfnLetterOffset(0) + 5] = '%';
  writeFile(dir_ / "refused.pfn", refused);
  writeFile(dir_ / "blank.pfn", pfnFont({{}}));
  const RunResult result = compare("refused.pfn", "blank.pfn");
  EXPECT_TRUE(result.output.ends_with("\n1 letter differs\n")) << result.output;
  EXPECT_EQ(result.exitStatus, 1);
}

// The compare is how a script proves a conversion: where the CPF korvane wrote cannot hold the
// PFN's font, it is no proof, though every letter the CPF holds agrees.
TEST_F(ViewCompare, ACpfThatCannotHoldThePfnsFontIsNoMatch) {
  std::string refused = pfn_;
  refused[layout::pfnLetterOffset(4) + 7] = '%';
  const std::string many = pfnFont(std::vector<view::LetterBitmap>(266));
  const struct {
    std::string name, pfn;
    std::string why, closing;
  } cases[] = {
      {"REFUSED", refused,
       "korvane refuses letter 04 (4) of @: the CPF holds only the letters before it",
       "same letters, but korvane refuses letter 04 (4) of @"},
      {"MANY", many,
       "@ holds 10 letters after the 256th: korvane reads no more, and no CPF holds "
       "them",
       "same letters, but @ holds 10 letters after the 256th"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(dir_ / (c.name + ".pfn"), c.pfn);
    // The CPF as korvane writes it, whatever it says of the font.
    RunOptions options;
    options.workingDir = dir_.path();
    runProgram(c.name + ".pfn\r\n" + c.name + ".cpf\r\n", options);
    // Either way round, naming the PFN's side (@).
    for (const bool pfnFirst : {true, false}) {
      const std::string pfn = c.name + ".pfn", cpf = c.name + ".CPF";
      const RunResult result = pfnFirst ? compare(pfn, cpf) : compare(cpf, pfn);
      const auto sided = [&](std::string text) {
        text.replace(text.find('@'), 1, pfnFirst ? "A" : "B");
        return text;
      };
      EXPECT_NE(result.output.find("\n" + sided(c.why) + "\n"), std::string::npos) << result.output;
      EXPECT_TRUE(result.output.ends_with("\n\n" + sided(c.closing) + "\n")) << result.output;
      EXPECT_EQ(result.exitStatus, 1);
    }
  }
}

// What follows the letters korvane writes in an old, longer target is said once, whatever it
// ends in.
TEST_F(ViewCompare, AnOldTargetsTailIsSaidOnceEvenWhenItEndsInAPieceOfALetter) {
  // The 8 letters repeated and three more bytes make 8 * 16 + 3 = 131 bytes after the letters that
  // korvane writes.
  writeFile(dir_ / "OLD.CPF", cpf_ + cpf_.substr(layout::cpfLettersOffset) + "abc");
  const RunResult result = compare("font.pfn", "OLD.CPF");
  // The expected text runs from the header line to the end, which proves that no separate line
  // about a piece of a letter appears between them.
  EXPECT_TRUE(result.output.ends_with(
      "header: the same: " + exampleHeader() +
      "\n"
      "letter counts differ: A 8, B 16\n"
      "\nB holds 131 bytes after the last letter korvane writes: an old, longer target that "
      "korvane did not truncate\n"
      "\nsame letters, but B holds 131 bytes after them\n"))
      << result.output;
  EXPECT_EQ(result.exitStatus, 1);
}

TEST_F(ViewCompare, TroubleIsStatusTwo) {
  writeFile(dir_ / "tiny.cpf", "KORV");
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{"font.pfn", "missing.cpf"}, "korvane-view: missing.cpf: No such file or directory\n"},
      {{"missing.pfn", "OUT.CPF"}, "korvane-view: missing.pfn: No such file or directory\n"},
      {{"font.pfn", "tiny.cpf"},
       "korvane-view: tiny.cpf: 4 bytes, shorter than the " + std::to_string(layout::headerLength) +
           "-byte header\n"},
      {{"font.pfn", "OUT.CPF", "--frobnicate"},
       "korvane-view: unknown option '--frobnicate'\n" +
           std::string("Try 'korvane-view --help' for more "
                       "information.\n")},
  };
  for (const auto& c : cases) {
    const RunResult result = runView(c.arguments, dir_.path());
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.exitStatus, 2) << c.errors;
  }
}

}  // namespace
}  // namespace korvane::testing
