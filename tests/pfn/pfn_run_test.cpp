// Whole runs of the built korvane-pfn with redirected streams, byte for byte: the four jobs on
// golden files, the way through korvane and back, the failures, and the files left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <random>

#include "conversion/font_layouts.h"
#include "pfn_runner.h"
#include "support/reference.h"
#include "support/runs/another_user.h"

namespace korvane::testing {
namespace {

namespace fs = std::filesystem;
using layout::headerLength;
using layout::pfnLetterOffset;

// Ends the errors of a run whose command line is wrong. The failure test also looks for it to
// decide which exit status a case must give.
const std::string tryHelp = "Try 'korvane-pfn --help' for more information.\n";

// Every file in the directory, by name.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  // The iterator does not go down into subdirectories but lists them by name, and it gives hidden
  // files too, so a temporary file with a leading dot would show up.
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  // The iterator's order is unspecified; without sorting, two listings of an unchanged directory
  // could compare unequal.
  std::sort(names.begin(), names.end());
  return names;
}

// The fonts the jobs start from, in a scratch directory.
struct Fonts {
  // Each test makes its own Fonts, so a file one test writes is not seen by another.
  ScratchDir dir;
  Fonts() {
    for (const std::string name : {"mixed.sheet", "wide.psf", "korvane.psf"}) {
      writeFile(dir / name, pfnData(name));
    }
    // The example files are stored under the short names that the tests' arguments use;
    // korvane-expected.cpf, for one, becomes korvane.cpf.
    writeFile(dir / "korvane.sheet", exampleFile("korvane.sheet"));
    writeFile(dir / "one.sheet", oneLetterSheet());
    // The same font compressed, so the cases that read it can expect the results of wide.psf.
    writeFile(dir / "wide.psf.gz", gzipped(pfnData("wide.psf")));
    writeFile(dir / "korvane.pfn", exampleFile("korvane.pfn"));
    writeFile(dir / "korvane.cpf", exampleFile("korvane-expected.cpf"));
  }
};

TEST(PfnRun, EachJobWritesTheGoldenFile) {
  Fonts fonts;
  // The example font as a console font of 256 glyphs comes back with every glyph after its
  // seven letters, all clear.
  const std::string korvaneOf256 = exampleFile("korvane.pfn") + std::string(249 * 128, '0');
  // The order of the cases counts: the run on wide.psf.gz writes wide.pfn, which the case with
  // --width=16 reads later. In the --first case the expected PFN keeps the header and drops
  // letters 0 to 4, so glyph 5 becomes letter 0 and 251 of the 256 letters are left.
  const struct {
    std::vector<std::string> arguments;
    std::string written;  // the file written, or "" for standard output
    std::string expected;
  } cases[] = {
      {{"mixed.sheet", "out.pfn"}, "out.pfn", pfnData("mixed.pfn")},
      {{"korvane.sheet", "out.pfn"}, "out.pfn", exampleFile("korvane.pfn")},
      {{"wide.psf", "out.pfn"}, "out.pfn", pfnData("wide.pfn")},
      {{"wide.psf.gz", "wide.pfn"}, "wide.pfn", pfnData("wide.pfn")},
      {{"korvane.psf", "out.pfn"}, "out.pfn", korvaneOf256},
      {{"--first", "5", "korvane.psf", "out.pfn"},
       "out.pfn",
       korvaneOf256.substr(0, headerLength) + korvaneOf256.substr(pfnLetterOffset(5))},
      {{"--sheet", "korvane.pfn"}, "", exampleFile("korvane.sheet")},
      {{"--sheet", "korvane.cpf", "out.sheet"}, "out.sheet", pfnData("korvane-cpf.sheet")},
      {{"--sheet", "wide.psf.gz"}, "", pfnData("wide.sheet")},
      {{"--sheet", "--width=16", "wide.pfn"}, "", pfnData("wide.sheet")},
      {{"--psf", "korvane.cpf", "out.psf"}, "out.psf", pfnData("korvane.psf")},
      {{"--psf", "korvane.pfn", "out.psf"}, "out.psf", pfnData("korvane.psf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // The case before leaves its file for the one after, where one reads what another wrote.
    const RunResult run = runPfn(c.arguments, fonts.dir.path());
    // A font that is taken over whole must give no message at all, not even a note, and status 0.
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitStatus, 0);
    // One comparison serves both ways of writing: the captured standard output where no file is
    // named, otherwise the file's content.
    EXPECT_EQ(c.written.empty() ? run.output : readFile(fonts.dir / c.written), c.expected);
    if (!c.written.empty()) {
      // A job that writes a file must keep standard output empty.
      EXPECT_EQ(run.output, "");
    }
  }
}

TEST(PfnRun, WorksInAPipeWithTheDashForStandardStreams) {
  Fonts fonts;
  // The third argument is what the run reads on standard input. Standard input has no suffix to go
  // by, so the content alone has to show that this is a sheet.
  RunResult run = runPfn({"-", "-"}, fonts.dir.path(), pfnData("mixed.sheet"));
  EXPECT_EQ(run.output, pfnData("mixed.pfn"));
  // --sheet needs no second '-': without an output it writes to standard output. The input is told
  // as a PFN by its content.
  run = runPfn({"--sheet", "-"}, fonts.dir.path(), exampleFile("korvane.pfn"));
  EXPECT_EQ(run.output, exampleFile("korvane.sheet"));
  // Unlike --sheet, --psf needs its output named, so the second '-' is required here.
  run = runPfn({"--psf", "-", "-"}, fonts.dir.path(), exampleFile("korvane-expected.cpf"));
  EXPECT_EQ(run.output, pfnData("korvane.psf"));
  EXPECT_EQ(run.exitStatus, 0);
}

TEST(PfnRun, TheNameTellsTheLayoutFirstAndTheContentOnlyWhenTheNameSaysNothing) {
  Fonts fonts;
  const fs::path& dir = fonts.dir.path();
  const std::string pfn = exampleFile("korvane.pfn");
  const std::string cpf = exampleFile("korvane-expected.cpf");
  // A name without a suffix leaves only the content to judge by.
  writeFile(dir / "pfn-font", pfn);
  writeFile(dir / "line-end", pfn + "\n");  // most of it still "0" and "1"
  // The same bytes under a name that settles the layout, to compare the guess against.
  writeFile(dir / "line-end.pfn", pfn + "\n");
  writeFile(dir / "cpf-font", cpf);
  // The suffix counts in capitals too and wins over the content. Read as a CPF, the 7 letters of
  // 128 characters are 896 bytes, which make 56 letters of 16 bytes with nothing left over.
  writeFile(dir / "PFN-AS.CPF", pfn);
  // The reverse: packed bytes under a PFN's name, with the suffix in mixed case.
  writeFile(dir / "cpf-as.Pfn", cpf);
  // Headers that begin as an OpenType font's and a console font's marks.
  const std::string otto = "OTTO" + pfn.substr(4);
  // The new mark replaces the header's first four bytes, so its length and the place of every
  // letter stay as they were.
  writeFile(dir / "otto.pfn", otto);
  writeFile(dir / "OTTO.CPF", "OTTO" + cpf.substr(4));
  // The length is given because the mark holds a zero byte: built from the literal alone, the
  // string would end after two bytes and the header would be too short.
  writeFile(dir / "psf.Cpf", std::string("\x36\x04\x00\x10", 4) + cpf.substr(4));
  // Each run gives what the other, whose layout is certain, gives.
  const struct {
    std::vector<std::string> arguments;
    // A reference run in which the suffix or --pfn or --cpf fixes the layout, so no expected text
    // has to be kept here.
    std::vector<std::string> sameAs;
  } cases[] = {
      {{"--sheet", "pfn-font"}, {"--sheet", "korvane.pfn"}},
      {{"--sheet", "line-end"}, {"--sheet", "line-end.pfn"}},
      {{"--sheet", "cpf-font"}, {"--sheet", "korvane.cpf"}},
      {{"--sheet", "PFN-AS.CPF"}, {"--sheet", "--cpf", "pfn-font"}},
      {{"--sheet", "cpf-as.Pfn"}, {"--sheet", "--pfn", "cpf-font"}},
      {{"--sheet", "--pfn", "PFN-AS.CPF"}, {"--sheet", "korvane.pfn"}},
      {{"--psf", "pfn-font", "-"}, {"--psf", "korvane.pfn", "-"}},
      {{"--psf", "PFN-AS.CPF", "-"}, {"--psf", "--cpf", "pfn-font", "-"}},
      {{"--sheet", "otto.pfn"}, {"--sheet", "--pfn", "otto.pfn"}},
      {{"--psf", "otto.pfn", "-"}, {"--psf", "--pfn", "otto.pfn", "-"}},
      {{"--sheet", "OTTO.CPF"}, {"--sheet", "--cpf", "OTTO.CPF"}},
      {{"--psf", "psf.Cpf", "-"}, {"--psf", "--cpf", "psf.Cpf", "-"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const RunResult run = runPfn(c.arguments, dir);
    // Run in the same directory right after the first. Standard output, errors and status must all
    // agree, so a wrong guess shows even where both runs fail.
    const RunResult expected = runPfn(c.sameAs, dir);
    EXPECT_EQ(run.output, expected.output);
    EXPECT_EQ(run.errors, expected.errors);
    EXPECT_EQ(run.exitStatus, expected.exitStatus);
  }
}

TEST(PfnRun, SheetToPfnToKorvaneToCpfAndBackComeOutTheSame) {
  Fonts fonts;
  const fs::path& dir = fonts.dir.path();
  // The example's sheet makes the PFN that korvane converts into the example's CPF.
  ASSERT_EQ(runPfn({"korvane.sheet", "font.pfn"}, dir).exitStatus, 0);
  // Compares korvane's own output with the example's CPF, so the sheet, the PFN made of it and
  // korvane's packing are checked as one chain.
  EXPECT_EQ(convertWithKorvane(dir, "font.pfn"), exampleFile("korvane-expected.cpf"));
  // A console font of 16 x 8 glyphs: korvane's CPF holds the glyphs' bytes as they are.
  ASSERT_EQ(runPfn({"wide.psf", "wide.pfn"}, dir).exitStatus, 0);
  // The first 32 bytes are the PSF2 header; from there on come the glyphs, 2 bytes a row times 8
  // rows = 16 bytes each.
  const std::string wide = pfnData("wide.psf");
  // The CPF is the PFN's header, the glyph bytes unchanged, and 16 zero bytes for the empty letter
  // korvane adds after the last one.
  EXPECT_EQ(
      convertWithKorvane(dir, "wide.pfn"),
      readFile(dir / "wide.pfn").substr(0, headerLength) + wide.substr(32) + std::string(16, '\0'));
  // And that CPF back as a sheet, a PFN and a CPF again; and as a console font of 16 x 8.
  writeFile(dir / "wide.cpf", convertWithKorvane(dir, "wide.pfn"));
  // A letter takes 16 bytes as 8 x 16 and as 16 x 8 alike, so its length cannot tell the shape and
  // --width gives it.
  ASSERT_EQ(runPfn({"--sheet", "--width", "16", "wide.cpf", "back.sheet"}, dir).exitStatus, 0);
  // The expected sheet is the golden one with a single remark added. The position found plus 1
  // lies between the two line breaks, so the remark becomes the last line before the first blank
  // one.
  EXPECT_EQ(readFile(dir / "back.sheet"),
            pfnData("wide.sheet")
                .insert(pfnData("wide.sheet").find("\n\n") + 1,
                        "; the empty letter that korvane writes after the last "
                        "one is left out\n"));
  ASSERT_EQ(runPfn({"back.sheet", "back.pfn"}, dir).exitStatus, 0);
  // The added empty letter was left out of the sheet, so the PFN made of it has no letter too many
  // and equals the first one.
  EXPECT_EQ(readFile(dir / "back.pfn"), pfnData("wide.pfn"));
  ASSERT_EQ(runPfn({"--psf", "--width", "16", "wide.cpf", "back.psf"}, dir).exitStatus, 0);
  // The console font is filled up to 256 glyphs: the 3 of wide.psf and 253 empty ones of 16 bytes.
  // korvane's added letter is empty as well and so makes no difference.
  EXPECT_EQ(readFile(dir / "back.psf"),
            psf2Font(wide.substr(32) + std::string(253 * 16, '\0'), 256, 16, 8));
}

TEST(PfnRun, GeneratedFontsGoThroughKorvaneAndBack) {
  ScratchDir dir;
  // The seed is fixed and the standard defines this generator's sequence, so each run tests the
  // same fonts and a failure at 'font 5' can be repeated.
  std::mt19937 random(7);
  for (int n = 0; n < 20; ++n) {
    SCOPED_TRACE("font " + std::to_string(n));
    // Even rounds make a PSF1 font, which has 256 glyphs here; odd rounds make a PSF2 font of 1 to
    // 300, so sizes below and above the 256 letters korvane reads are possible.
    const std::size_t glyphs = n % 2 == 0 ? 256 : 1 + random() % 300;
    // A glyph of 8 x 16 is one byte a row, 16 bytes in all.
    std::string bytes(glyphs * 16, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    writeFile(dir / "font.psf", n % 2 == 0
                                    ? psf1Font(bytes, 16)
                                    : psf2Font(bytes, static_cast<std::uint32_t>(glyphs), 8, 16));
    ASSERT_EQ(runPfn({"font.psf", "font.pfn"}, dir.path()).exitStatus, 0);
    const std::string cpf = convertWithKorvane(dir.path(), "font.pfn");
    // What can come through korvane: a font of 300 glyphs would keep 256 letters, one of 10 keeps
    // all 10.
    const std::size_t letters = std::min<std::size_t>(glyphs, 256);
    // Random pixels make a lost, swapped or shifted row visible, since the glyph bytes must
    // reappear in the CPF in the same order, followed by korvane's empty letter.
    EXPECT_EQ(cpf, readFile(dir / "font.pfn").substr(0, headerLength) +
                       bytes.substr(0, letters * 16) + std::string(16, '\0'));
    writeFile(dir / "font.cpf", cpf);
    ASSERT_EQ(runPfn({"--psf", "font.cpf", "back.psf"}, dir.path()).exitStatus, 0);
    // A font of 10 glyphs comes back with 246 empty ones after them, as the console font is filled
    // up to 256.
    EXPECT_EQ(readFile(dir / "back.psf"),
              psf2Font(bytes.substr(0, letters * 16) + std::string((256 - letters) * 16, '\0'), 256,
                       8, 16));
    // The second way back goes through text: CPF to sheet to PFN. It must end in the very PFN that
    // korvane was given.
    ASSERT_EQ(runPfn({"--sheet", "font.cpf", "font.sheet"}, dir.path()).exitStatus, 0);
    ASSERT_EQ(runPfn({"font.sheet", "again.pfn"}, dir.path()).exitStatus, 0);
    EXPECT_EQ(readFile(dir / "again.pfn"), readFile(dir / "font.pfn"));
  }
}

TEST(PfnRun, EachFailureGetsItsMessageAndStatusAndLeavesTheOldFile) {
  Fonts fonts;
  const fs::path& dir = fonts.dir.path();
  // An empty directory that serves both as an input and as an output that is no regular file.
  fs::create_directory(dir / "fonts");
  // The '+' is the fourth character of the fourth line, after the title, the header and the
  // letter's line; hence 'bad.sheet:4:4' in the message.
  writeFile(dir / "bad.sheet", "korvane-pfn sheet\nheader " +
                                   hexBytes(std::string(headerLength, '\0')) +
                                   "\nletter 0\n...+....\n");
  // Four characters and one escape byte: the 5 bytes the message counts, too few for a header.
  writeFile(dir / "tiny.cpf", "KORV\x1b");
  // Letter 0 is whole, and the '%' is the second character of the next 128, so the message must
  // name letter 0x01.
  writeFile(dir / "odd.pfn",
            headerOf("KORVANE\x08\x10") + std::string(128, '1') + "0%" + std::string(126, '0'));
  // Two glyphs of 2 bytes a row times 32 rows are 128 bytes. The font is well formed; only its
  // cell is too large.
  writeFile(dir / "big.psf", psf2Font(std::string(128, '\x55'), 2, 16, 32));
  // The stream begins properly and is cut after 30 bytes, which must be told apart from the empty
  // file below.
  writeFile(dir / "broken.psf.gz", gzipped(pfnData("wide.psf")).substr(0, 30));
  // A byte more than the largest font.
  writeFile(dir / "huge.cpf",
            headerOf("KORVANE\x08\x10") + std::string((16 << 20) - headerLength + 1, 'Z'));
  // One letter more than the 512 glyphs a console font holds; its neighbour 512.cpf in the next
  // test is accepted.
  writeFile(dir / "513.cpf", headerOf("KORVANE\x08\x10") + std::string(513 * 16, 'Z'));
  // With no content to look at, only the name can say that this is a PFN, and the message still
  // calls it one.
  writeFile(dir / "empty.pfn", "");
  writeFile(dir / "empty.gz", "");
  const std::string old = "the old file\n";
  const struct {
    std::vector<std::string> arguments;
    // Everything expected on standard error, with the program's name, the file's name and the line
    // break.
    std::string errors;
  } cases[] = {
      {{"missing.sheet", "out"}, "korvane-pfn: missing.sheet: No such file or directory\n"},
      // A name is shown as every message shows one: it cannot drive the terminal.
      {{"no\x1b[7mSUCH.sheet", "out"},
       "korvane-pfn: no\\x1B[7mSUCH.sheet: No such file or directory\n"},
      {{"--sheet", "huge.cpf", "out"}, "korvane-pfn: huge.cpf: larger than any font (16 MiB)\n"},
      {{"--psf", "513.cpf", "out"},
       "korvane-pfn: 513.cpf: 513 letters, more than the 512 glyphs a console font holds\n"},
      {{"fonts", "out"}, "korvane-pfn: fonts: Is a directory\n"},
      {{"bad.sheet", "out"},
       "korvane-pfn: bad.sheet:4:4: '+' means nothing in a row: '#' is a set pixel, '.' a "
       "clear one\n"},
      // A PFN or a CPF is told as one, whatever the job.
      {{"korvane.pfn", "out"},
       "korvane-pfn: korvane.pfn: a PFN holds letters already; a PFN is made of a sheet or a "
       "bitmap font, and --sheet, --psf, --bdf or --hex takes a PFN\n"},
      {{"korvane.cpf", "out"},
       "korvane-pfn: korvane.cpf: a CPF holds letters already; a PFN is made of a sheet or a "
       "bitmap font, and --sheet, --psf, --bdf or --hex takes a CPF\n"},
      {{"--code-page", "CP850", "korvane.cpf", "out"},
       "korvane-pfn: korvane.cpf: --code-page lays out a bitmap font's glyphs; a CPF holds "
       "letters already\n"},
      {{"--code-page", "CP850", "empty.pfn", "out"},
       "korvane-pfn: empty.pfn: --code-page lays out a bitmap font's glyphs; a PFN holds "
       "letters already\n"},
      {{"--code-page", "ISO-8859-15", "-", "out"},
       "korvane-pfn: -: --code-page lays out a bitmap font's glyphs; a PFN holds letters "
       "already\n"},
      // What renders or fills a font's letters is refused where letters are made already.
      {{"--bdf", "--pixels", "12", "korvane.cpf", "out"},
       "korvane-pfn: korvane.cpf: --pixels renders or fills a font's letters; a CPF holds "
       "letters already\n"},
      {{"--sheet", "--exact", "korvane.pfn", "out"},
       "korvane-pfn: korvane.pfn: --exact renders or fills a font's letters; a PFN holds "
       "letters already\n"},
      {{"--psf", "--look-alikes", "mine.txt", "korvane.cpf", "out"},
       "korvane-pfn: korvane.cpf: --look-alikes renders or fills a font's letters; a CPF "
       "holds letters already\n"},
      {{"--own-lines", "mixed.sheet", "out"},
       "korvane-pfn: mixed.sheet: --own-lines renders or fills a font's letters; a sheet holds "
       "letters already\n"},
      {{"empty.gz", "out"}, "korvane-pfn: empty.gz: not a whole gzip stream (the file is empty)\n"},
      {{"--sheet", "tiny.cpf", "out"},
       "korvane-pfn: tiny.cpf: 5 bytes, shorter than the " + std::to_string(headerLength) +
           "-byte header\n"},
      {{"--psf", "odd.pfn", "out"},
       "korvane-pfn: odd.pfn: letter 0x01 is one korvane cannot pack: a '%' among its pixel "
       "characters\n"},
      {{"--psf", "wide.psf", "out"},
       "korvane-pfn: wide.psf: a PSF font already, without a Unicode table to lay out by a code "
       "page; --psf takes a CPF, PFN or bitmap font read by Unicode\n"},
      {{"big.psf", "out"},
       "korvane-pfn: big.psf: a cell of 16 x 32, which a letter of 8 x 16 does not hold, and the "
       "font has no other size: a smaller font is needed\n"},
      {{"broken.psf.gz", "out"},
       "korvane-pfn: broken.psf.gz: not a whole gzip stream (it ends too soon)\n"},
      {{"--sheet", "mixed.sheet", "out"},
       "korvane-pfn: mixed.sheet: a sheet already; --sheet takes a PFN, CPF or bitmap font\n"},
      {{"--psf", "mixed.sheet", "out"},
       "korvane-pfn: mixed.sheet: a sheet already; --psf takes a PFN, CPF or bitmap font\n"},
      {{"--first", "1", "mixed.sheet", "out"},
       "korvane-pfn: mixed.sheet: --first lays out a bitmap font's glyphs; a sheet holds letters "
       "already\n"},
      {{"one.sheet", "fonts"}, "korvane-pfn: fonts: Is a directory\n"},
      {{"one.sheet", "none/out"}, "korvane-pfn: none/out: No such file or directory\n"},
      // A wrong command line is status 2, as in korvane-view.
      {{"mixed.sheet"},
       "korvane-pfn: the file to write is missing: name it after the font, as in 'korvane-pfn "
       "mixed.sheet mixed.pfn'\n" +
           tryHelp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // Written anew for each case, and before the listing below, so that 'out' is in both listings
    // and a file damaged by one case cannot mislead the next.
    writeFile(dir / "out", old);
    const std::vector<std::string> before = filesIn(dir);
    const RunResult run = runPfn(c.arguments, dir);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.output, "");
    // The status follows from the expected text: 2 where the hint at --help ends it, otherwise 1.
    EXPECT_EQ(run.exitStatus, c.errors.ends_with(tryHelp) ? 2 : 1);
    // A run that fails must leave the earlier output as it was, not emptied or half replaced.
    EXPECT_EQ(readFile(dir / "out"), old);
    EXPECT_EQ(filesIn(dir), before);  // nothing half-written left beside it
    // The listing above does not look inside subdirectories, so a file left behind in 'fonts',
    // which one case names as its output, has to be looked for separately.
    EXPECT_TRUE(fs::is_empty(dir / "fonts"));
  }
}

// What the jobs take at the edges: the largest file, a header and nothing more, a header and one
// empty letter, the most letters a console font holds, a layout forced on a PSF font.
TEST(PfnRun, EachJobTakesWhatLiesJustWithinItsBounds) {
  ScratchDir dir;
  const std::string header = headerOf("KORVANE\x08\x10");
  // 16 MiB, or 16777216 bytes, header included. The failure test's huge.cpf is one byte longer and
  // is refused.
  const std::size_t largest = std::size_t{16} << 20;
  writeFile(dir / "largest.cpf", header + std::string(largest - header.size(), 'Z'));
  writeFile(dir / "header.pfn", header);
  // The header alone is a font of no letters, which is accepted in both layouts.
  writeFile(dir / "header.cpf", header);
  // A single empty letter looks just like the one korvane adds at the end, yet the sheet must
  // still show it as letter 0x00.
  writeFile(dir / "one.cpf", header + std::string(16, '\0'));
  // 'Z' is the byte 0x5A, so the letters are not empty; the same filling in largest.cpf gives the
  // '5A5A5A5A' expected of the hex font.
  writeFile(dir / "512.cpf", header + std::string(512 * 16, 'Z'));
  const std::string psf = pfnData("korvane.psf");
  writeFile(dir / "f.psf", psf);
  // Sixteen rows of eight clear pixels, as a sheet writes an empty letter. The lambda is called on
  // the spot so that the string can be const.
  const std::string clearRows = [] {
    std::string rows;
    for (int row = 0; row < 16; ++row) rows += "........\n";
    return rows;
  }();
  // A sheet, a BDF or hex font holds the 256 letters korvane reads, and counts the rest.
  const auto lettersLeftOut = [&](const std::string& which) {
    // With a header of 9 bytes, 16777207 are left: 1048575 whole letters and 7 bytes, which the
    // division drops. Less the 256 letters kept, the message counts 1048319.
    return "korvane-pfn: largest.cpf: " + std::to_string((largest - header.size()) / 16 - 256) +
           " letters after letter 0xFF left out, which " + which + "\n";
  };
  const struct {
    std::vector<std::string> arguments;
    // Only a telling piece is looked for, as the whole output is long. For the PSF it is the
    // font's first 8 bytes, with the length given because four of them are zero.
    std::string shows;  // in what is written
    std::string errors;
    // Status 1 does not mean that nothing was written: it also marks a font of which a part was
    // left out. f.psf read as a CPF is such a case: 4128 bytes less the header's 9 are 4119, or
    // 257 letters of 16 bytes and 7 left over.
    int status;
  } cases[] = {
      {{"--sheet", "largest.cpf", "out"},
       "\nletter 0xFF\n",
       lettersLeftOut("a sheet does not hold"),
       1},
      {{"--bdf", "largest.cpf", "out"},
       "\nENCODING 255\n",
       lettersLeftOut("korvane does not read"),
       1},
      {{"--hex", "largest.cpf", "out"},
       "\n00FF:5A5A5A5A",
       lettersLeftOut("korvane does not read"),
       1},
      {{"--sheet", "header.pfn", "out"}, "\nletter 0x00\n", "", 0},
      {{"--sheet", "header.cpf", "out"}, "\nwidth 8\n", "", 0},
      {{"--sheet", "one.cpf", "out"}, "\nletter 0x00\n" + clearRows, "", 0},
      {{"--psf", "512.cpf", "out"}, std::string("\x72\xb5\x4a\x86\0\0\0\0", 8), "", 0},
      {{"--sheet", "--cpf", "f.psf", "out"},
       "\nheader " + hexBytes(psf.substr(0, headerLength)) + " ",
       "korvane-pfn: f.psf: " +
           std::to_string((psf.size() - headerLength) % layout::cpfLetterLength) +
           " bytes left over after the last whole letter of 16 bytes\n",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    fs::remove(dir / "out");  // a sheet where a PSF goes would be refused
    const RunResult run = runPfn(c.arguments, dir.path());
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.exitStatus, c.status);
    // Checked whatever the status, since a run that leaves something out must still write its
    // file. When the piece is missing, the whole file is printed.
    EXPECT_NE(readFile(dir / "out").find(c.shows), std::string::npos) << readFile(dir / "out");
  }
  // Removed again, so that the size below can only come from this run.
  fs::remove(dir / "out");
  EXPECT_EQ(runPfn({"--psf", "512.cpf", "out"}, dir.path()).exitStatus, 0);
  // The header's 32 bytes and 512 glyphs of 16 bytes make 8224: all letters are there and no
  // Unicode table follows.
  EXPECT_EQ(readFile(dir / "out").size(), 32 + 512 * 16u);
}

TEST(PfnRun, ASheetThatLeavesPartOfTheFontOutSaysSoAfterWritingIt) {
  ScratchDir dir;
  const std::string cpf = exampleFile("korvane-expected.cpf");
  // Seven bytes are less than one letter of 16, so they cannot become a letter and have to be
  // reported.
  writeFile(dir / "odd.cpf", cpf + "1234567");
  // The 7 letters of the example and 250 more make 257, one beyond 0xFF. That letter's 128
  // characters and the 3 after it are the 131 bytes of the message.
  writeFile(dir / "long.pfn", exampleFile("korvane.pfn") + std::string(250 * 128 + 3, '1'));
  RunResult run = runPfn({"--sheet", "odd.cpf"}, dir.path());
  // The sheet is the same as for the undamaged font; the extra bytes show only in the message and
  // the status.
  EXPECT_EQ(run.output, pfnData("korvane-cpf.sheet"));
  EXPECT_EQ(run.errors,
            "korvane-pfn: odd.cpf: 7 bytes left over after the last whole letter of 16 bytes\n");
  EXPECT_EQ(run.exitStatus, 1);
  run = runPfn({"--sheet", "long.pfn", "long.sheet"}, dir.path());
  EXPECT_EQ(run.errors,
            "korvane-pfn: long.pfn: 131 bytes after letter 0xFF left out, which korvane does not "
            "read\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(readFile(dir / "long.sheet").find("\nletter 0xFF\n"), std::string::npos);
}

TEST(PfnRun, AWriteThatFailsLeavesTheOldFileAndANewOneKeepsTheOldPermissions) {
  // The test's own user may write in the directories it makes, so a refusal needs a run as someone
  // else. Where that cannot be arranged the test is skipped with the reason.
  const AnotherUser nobody(KORVANE_PFN_BINARY);
  if (!nobody.failure().empty()) GTEST_SKIP() << nobody.failure();
  Fonts fonts;
  const fs::path& dir = fonts.dir.path();
  fs::create_directory(dir / "shut");
  writeFile(dir / "shut" / "out.pfn", "old");
  chmod((dir / "shut" / "out.pfn").c_str(), 0666);  // the file may be written, the directory not
  // The other user must be able to enter the scratch directory; otherwise the run would fail there
  // and not at 'shut'.
  chmod(dir.c_str(), 0755);
  RunOptions asNobody = nobody.options(dir);
  asNobody.arguments = {"one.sheet", "shut/out.pfn"};
  RunResult run = runProgram("", asNobody);
  // The old file itself is writable, yet the run must fail: the new content goes into a new file
  // beside the old one, and that needs the right to write in the directory.
  EXPECT_EQ(run.errors,
            "korvane-pfn: shut/out.pfn: no new file can be made in shut/: Permission denied\n");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(readFile(dir / "shut" / "out.pfn"), "old");
  // Exactly one name: neither a temporary file nor a renamed copy of the old one may be left.
  EXPECT_EQ(filesIn(dir / "shut"), std::vector<std::string>{"out.pfn"});

  // A mode that files made under the usual umask do not have, so finding it afterwards shows that
  // it was carried over from the old file.
  chmod((dir / "shut" / "out.pfn").c_str(), 0640);
  // This time as the test's own user, who may make files in 'shut'.
  run = runPfn({"one.sheet", "shut/out.pfn"}, dir);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(readFile(dir / "shut" / "out.pfn"), oneLetterPfn());
  struct stat status {};
  ASSERT_EQ(stat((dir / "shut" / "out.pfn").c_str(), &status), 0);
  // The mask drops the bits for the file's type and keeps the permissions with the set-id and
  // sticky bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(PfnRun, HelpAndVersion) {
  RunResult run = runPfn({"--version"});
  EXPECT_EQ(run.output, "korvane-pfn 1.0\n");
  EXPECT_EQ(run.exitStatus, 0);
  run = runPfn({"--help"});
  // Only the beginning is fixed here, so the rest of the help can change without touching this
  // test.
  EXPECT_TRUE(run.output.starts_with("Usage: korvane-pfn SHEET OUT.PFN\n")) << run.output;
  EXPECT_EQ(run.exitStatus, 0);
}

// A BDF font of 8 x 16 cells in Unicode: a full box for 'A', U+00E9 and U+263A, a bar of two
// rows on the baseline for 'B'.
std::string unicodeBdf() {
  // Sixteen rows of eight set pixels: a letter drawn from this glyph is 128 times '1' in a PFN.
  std::string full;
  for (int row = 0; row < 16; ++row) full += "FF\n";
  // The four numbers are a glyph's width, height and offsets from the origin. With -4 the box
  // starts 4 rows below the baseline and fills the whole cell, 12 rows above and 4 below; the bar
  // of 'B' starts on the baseline.
  return bdfOf(bdfGlyph(0x41, "8 16 0 -4", full) + bdfGlyph(0x42, "8 2 0 0", "FF\nFF\n") +
               bdfGlyph(0xE9, "8 16 0 -4", full) + bdfGlyph(0x263A, "8 16 0 -4", full));
}

TEST(PfnRun, EachJobLaysABitmapFontOutByCodePageAndSaysWhatNoFontHas) {
  ScratchDir dir;
  writeFile(dir / "u.bdf", unicodeBdf());
  const std::string full(128, '1');
  // Its two rows just above the baseline, which is under row 12 of the cell of 8 x 16.
  const std::string bar = std::string(10 * 8, '0') + std::string(16, '1') + std::string(32, '0');
  // Both a character the font lacks and a code without a printable character give this letter;
  // only the first kind is reported.
  const std::string empty(128, '0');

  // ISO-8859-1: 0x41 'A', 0x42 'B', 0xE9 'é'; every other printable character missing.
  RunResult run = runPfn({"--code-page", "ISO-8859-1", "u.bdf", "out.pfn"}, dir.path());
  // The PFN is written, but characters are missing, which makes the status 1. Of the 95 printable
  // characters in ASCII and the 96 from 0xA0 on, 191 in all, the font has three, so 188 are
  // reported.
  EXPECT_EQ(run.exitStatus, 1);
  const std::string pfn = readFile(dir / "out.pfn");
  // All 256 letters must be there before the pieces below are cut out; a shorter file would make
  // substr throw.
  ASSERT_EQ(pfn.size(), pfnLetterOffset(256));
  EXPECT_TRUE(pfn.starts_with("KORVANE\x08\x10"));
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x41), 128), full);
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x42), 128), bar);
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0xE9), 128), full);
  // A control character in this code page: its letter is empty without being counted among the
  // missing.
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x01), 128), empty);
  EXPECT_TRUE(run.errors.starts_with(
      "korvane-pfn: u.bdf: 188 characters of ISO-8859-1 in none of the fonts, their letters "
      "left empty:\n  0x20 U+0020\n  0x21 U+0021 !\n"))
      << run.errors;
  // The list passes from 0xE8 straight to 0xEA, because the font has 0xE9.
  EXPECT_NE(run.errors.find("\n  0xE8 U+00E8 \xC3\xA8\n  0xEA U+00EA"), std::string::npos);

  // The sheet names each letter's character; CP437's 0x01 is the PC's smiling face.
  run = runPfn({"--sheet", "u.bdf"}, dir.path());
  // Status 1 again for the characters still missing. The 48 codes from 0xB0 to 0xDF are drawn by
  // rule, not taken from the font, and are announced before the code page chosen by default.
  EXPECT_EQ(run.exitStatus, 1);
  // The line graphics it lacks are drawn, said first.
  EXPECT_TRUE(
      run.errors.starts_with("korvane-pfn: u.bdf: 48 line graphics drawn by rule, to join: "
                             "0xB0-0xDF\n"
                             "korvane-pfn: u.bdf: laid out as CP437, the PC's own code "
                             "page; --code-page names another\n"))
      << run.errors;
  EXPECT_NE(run.output.find("\nletter 0x01 ; U+263A \xE2\x98\xBA\n########\n"), std::string::npos);
  EXPECT_NE(run.output.find("\nletter 0x82 ; U+00E9 \xC3\xA9\n########\n"), std::string::npos);
  // A missing character keeps its letter, and the remark after ';' says why it is empty.
  EXPECT_NE(run.output.find("\nletter 0x83 ; U+00E2 \xC3\xA2, in none of the fonts\n"),
            std::string::npos);
  // Code 0 gets no such remark although the font has no glyph for it either.
  EXPECT_NE(run.output.find("\nletter 0x00 ; U+0000\n"), std::string::npos);
  // The sheet makes the same PFN as the font.
  runPfn({"u.bdf", "cp437.pfn"}, dir.path());
  // 'run' still holds the sheet, since the run just above does not store its result. Fed back
  // through standard input, the sheet with its remarks and drawn line graphics must give the same
  // letters.
  EXPECT_EQ(runPfn({"-", "-"}, dir.path(), run.output).output, readFile(dir / "cp437.pfn"));

  // The console font's Unicode table names each glyph's character.
  run = runPfn({"--psf", "--code-page", "CP850", "u.bdf", "out.psf"}, dir.path());
  EXPECT_EQ(run.exitStatus, 1);
  const std::string psf = readFile(dir / "out.psf");
  // The 32 bytes of the header and 256 glyphs of 16 bytes end at 4128; anything beyond is the
  // Unicode table.
  ASSERT_GT(psf.size(), 32u + 256 * 16);
  EXPECT_EQ(psf.substr(12, 4), std::string("\x01\0\0\0", 4));  // the table's flag
  const std::string table = psf.substr(32 + 256 * 16);
  std::vector<std::string> entries;
  // Each glyph's entry ends in 0xFF, a byte that UTF-8 does not use, so cutting there cannot split
  // a character. The terminator itself is left out of the entry.
  for (std::size_t at = 0, end; (end = table.find('\xFF', at)) != std::string::npos; at = end + 1) {
    entries.push_back(table.substr(at, end - at));
  }
  // An ASSERT, because the lines below index the vector and must not run when entries are missing.
  ASSERT_EQ(entries.size(), 256u);
  EXPECT_EQ(entries[0x01], "\xE2\x98\xBA");
  EXPECT_EQ(entries[0x41], "A");
  EXPECT_EQ(entries[0x82], "\xC3\xA9");
  EXPECT_EQ(entries[0x83], "");  // â, which the font lacks
}

TEST(PfnRun, FontsAreMergedAndTheOptionsThatLayOutGlyphsGoOnlyWithBitmapFonts) {
  Fonts fonts;
  const fs::path& dir = fonts.dir.path();
  writeFile(dir / "u.bdf", unicodeBdf());
  // One glyph for 'C': 32 hexadecimal digits are 16 bytes, a cell of 8 x 16 with every pixel set.
  // The '+' is part of this file's name.
  writeFile(dir / "a+b.hex", "0043:" + std::string(32, 'F') + "\n");
  // Its 'A' is clear where the one in u.bdf is full, so the result shows which font the letter
  // came from.
  writeFile(dir / "c.hex",
            "0041:" + std::string(32, '0') + "\n0044:" + std::string(32, 'F') + "\n");
  // 'A' comes from the first font, 'D' from the second; a name with '+' that is a file is one.
  RunResult run = runPfn({"--code-page", "ASCII", "u.bdf+c.hex", "out.pfn"}, dir);
  EXPECT_EQ(run.exitStatus, 1);
  std::string pfn = readFile(dir / "out.pfn");
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x41), 128), std::string(128, '1'));
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x44), 128), std::string(128, '1'));
  // 'E' is in neither font: its letter is empty, and such gaps make the status 1.
  EXPECT_EQ(pfn.substr(pfnLetterOffset(0x45), 128), std::string(128, '0'));
  run = runPfn({"--code-page", "ASCII", "a+b.hex", "out.pfn"}, dir);
  // Were the name split at its '+', the fonts 'a' and 'b.hex' would be looked for, and neither
  // exists.
  EXPECT_EQ(readFile(dir / "out.pfn").substr(pfnLetterOffset(0x43), 128), std::string(128, '1'));

  const struct {
    std::vector<std::string> arguments;
    // In a merge the message names the font at fault, such as korvane.pfn, and not the whole
    // argument; a misplaced '+' is reported with the argument as given.
    std::string errors;
  } cases[] = {
      {{"--code-page", "NO-SUCH", "u.bdf", "out"},
       "korvane-pfn: no code page 'NO-SUCH' that iconv knows; 'iconv -l' lists the names\n"},
      {{"--code-page", "CP850", "korvane.psf", "out"},
       "korvane-pfn: korvane.psf: a PSF2 font without a Unicode table keeps its own order; "
       "--code-page lays out by character\n"},
      {{"--size", "6x12", "u.bdf", "out"},
       "korvane-pfn: u.bdf: no strike of 6 x 12; the font holds 8 x 16\n"},
      {{"--width", "16", "u.bdf", "out"},
       "korvane-pfn: u.bdf: a cell of 8 x 16, which a letter of 16 x 8 does not hold; without "
       "--width, letters of 8 x 16 hold it\n"},
      {{"--width", "16", "mixed.sheet", "out"},
       "korvane-pfn: mixed.sheet: --width: a sheet says its own width\n"},
      {{"--code-page", "CP437", "korvane.cpf", "out"},
       "korvane-pfn: korvane.cpf: --code-page lays out a bitmap font's glyphs; a CPF holds "
       "letters already\n"},
      {{"u.bdf+korvane.pfn", "out"},
       "korvane-pfn: korvane.pfn: a PFN is no bitmap font to merge with others\n"},
      {{"u.bdf+korvane.psf", "out"},
       "korvane-pfn: korvane.psf: a PSF2 font without a Unicode table keeps its own order; fonts "
       "are merged by character\n"},
      {{"u.bdf+", "out"}, "korvane-pfn: u.bdf+: a '+' without a font's name on each side\n"},
      {{"u.bdf++c.hex", "out"},
       "korvane-pfn: u.bdf++c.hex: a '+' without a font's name on each side\n"},
      {{"--code-page", "UTF-8", "u.bdf", "out"},
       "korvane-pfn: 'UTF-8' is an encoding of several bytes a character, not a code page of one "
       "byte each\n"},
      {{"--first", "0", "u.bdf+c.hex", "out"},
       "korvane-pfn: --first counts one font's glyphs; several fonts are merged by character\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    // Removed so that the check for its absence below speaks about this run alone.
    fs::remove(dir / "out");
    run = runPfn(c.arguments, dir);
    EXPECT_EQ(run.errors, c.errors);
    EXPECT_EQ(run.exitStatus, 1);
    // These refusals come without any output, unlike the runs above that lack characters, which
    // write their font and still end with status 1.
    EXPECT_FALSE(fs::exists(dir / "out"));
  }
}

TEST(PfnRun, AFifoWithoutAWriterIsSaidSoAfterAMomentsGrace) {
  ScratchDir dir;
  // Opening a FIFO to read normally waits until someone opens it to write, so a plain open would
  // hang here for good.
  ASSERT_EQ(mkfifo((dir / "pipe.sheet").c_str(), 0600), 0);
  const RunResult run = runPfn({"pipe.sheet", "out.pfn"}, dir.path());
  // Checked apart from the message, so that a run that hangs is seen as one.
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.errors, "korvane-pfn: pipe.sheet: a FIFO without a writer\n");
  EXPECT_EQ(run.exitStatus, 1);
  // With a writer, the FIFO is read to its end.
  writeFile(dir / "one.sheet", oneLetterSheet());
  // The last argument is the command put before the program's: the shell starts cat in the
  // background and then replaces itself with korvane-pfn, so the status is the program's own. The
  // final 'sh' fills $0; without it the program's path would be lost from "$@".
  const RunResult fed = runPfn({"pipe.sheet", "out.pfn"}, dir.path(), "",
                               {"sh", "-c", "cat one.sheet > pipe.sheet & exec \"$@\"", "sh"});
  EXPECT_EQ(fed.exitStatus, 0) << fed.errors;
  EXPECT_EQ(readFile(dir / "out.pfn"), oneLetterPfn());
}

TEST(PfnRun, TheNewFileReachesTheDiskBeforeItTakesTheOldOnesName) {
  ScratchDir dir;
  writeFile(dir / "in.sheet", oneLetterSheet());
  writeFile(dir / "out.pfn", "old");
  // strace writes its record to a file, so its lines do not mix with the program's errors.
  const std::string log = (dir / "calls").string();
  // -f follows child processes and -qq silences strace's own remarks. Only the calls that flush or
  // rename are recorded, so the log shows their order and little else.
  const RunResult traced = runPfn(
      {"in.sheet", "out.pfn"}, dir.path(), "",
      {"strace", "-f", "-qq", "-o", log, "-e", "trace=fsync,fdatasync,rename,renameat,renameat2"});
  // Some systems lack strace or forbid tracing; that says nothing about the program, so the test
  // is skipped.
  if (traced.exitStatus != 0 || !fs::exists(log)) {
    GTEST_SKIP() << "strace cannot trace here (strace, or ptrace refused): " << traced.errors;
  }
  const std::string calls = readFile(log);
  // Only fsync matches here, as 'fdatasync(' does not contain this text. If there was no such
  // call, the position is npos, the largest value, and the comparison below fails as it should.
  const std::size_t synced = calls.find("fsync(");
  // The common beginning of rename, renameat and renameat2, so whichever of them is used is found.
  const std::size_t renamed = calls.find("rename");
  // Without this check a run that renames nothing would pass: npos is larger than the position of
  // any fsync.
  ASSERT_NE(renamed, std::string::npos) << calls;
  // The order matters when the machine stops in between: renamed before it is flushed, the new
  // name could stand for a file whose content never reached the disk, with the old one already
  // gone.
  EXPECT_LT(synced, renamed) << calls;
  EXPECT_EQ(readFile(dir / "out.pfn"), oneLetterPfn());
}

}  // namespace
}  // namespace korvane::testing
