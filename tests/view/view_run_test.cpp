// Whole runs of the built korvane-view with redirected streams, byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "conversion/font_layouts.h"
#include "support/runs/another_user.h"
#include "support/runs/peak_memory.h"
#include "version.h"
#include "view/fonts/font_file.h"
#include "view/fonts/view_font.h"
#include "view/png/png_sheet.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

// The expected drawings are read from the source tree by a path set at build time, so the
// directory the tests are started from does not matter.
std::string golden(const std::string& name) {
  return readFile(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests" / "view" / "data" / name);
}

// Follows the message of a wrong command line on standard error; messages about a font or an image
// stand without it.
const std::string tryHelp = "Try 'korvane-view --help' for more information.\n";
// Built from the layout's constant, so the expected messages follow the header's length.
const std::string headerBytes = std::to_string(layout::headerLength) + "-byte header";

// Each run works in the examples' directory and is given the font by its bare name. The output
// must equal the stored drawing byte for byte, with nothing on standard error.
TEST(ViewRun, TheExampleFontsDrawAsTheGoldenSheets) {
  const struct {
    std::string font;
    std::vector<std::string> options;
    std::string sheet;
  } cases[] = {
      {"korvane-expected.cpf", {}, "korvane-cpf.sheet"},
      {"korvane-expected.cpf", {"--ascii"}, "korvane-cpf.ascii"},
      {"korvane.pfn", {}, "korvane-pfn.sheet"},
      {"korvane.pfn", {"--ascii"}, "korvane-pfn.ascii"},
      {"korvane-expected.cpf", {"--letter", "0x2"}, "korvane-cpf-letter-2.large"},
      {"korvane.pfn", {"--letter=2", "--ascii"}, "korvane-pfn-letter-2.ascii"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.options;
    arguments.push_back(c.font);
    const RunResult result = runView(arguments, examplePath(""));
    EXPECT_EQ(result.output, golden(c.sheet)) << c.sheet;
    EXPECT_EQ(result.errors, "") << c.sheet;
    EXPECT_EQ(result.exitStatus, 0) << c.sheet;
    // No line of a drawing ends in a blank.
    EXPECT_EQ(result.output.find(" \n"), std::string::npos) << c.sheet;
  }
}

// One directory of prepared files serves all the cases, and each case runs in it, so messages show
// names without a path. The order of the cases does not matter: none of them changes a font.
TEST(ViewRun, EachBadInputGetsItsMessageAndStatusOne) {
  ScratchDir dir;
  // A directory serves twice: given as the font to read and as the image to write, it must be
  // named with the same cause.
  std::filesystem::create_directory(dir / "fonts");
  writeFile(dir / "tiny.cpf", "KORV\x1b");
  writeFile(dir / "empty.cpf", "");
  writeFile(dir / "empty.pfn", "");
  writeFile(dir / "header.cpf", testHeader);
  const std::string cpf = readFile(examplePath("korvane-expected.cpf"));
  writeFile(dir / "font.cpf", cpf);
  // Seven bytes are less than one letter of 16, so the whole letters before them are drawn and the
  // rest is reported.
  writeFile(dir / "odd.cpf", cpf + "1234567");
  writeFile(dir / "font.pfn", readFile(examplePath("korvane.pfn")));
  writeFile(dir / "font.sheet", readFile(examplePath("korvane.sheet")));
  // The header's length is taken off again, so the file is one byte over 16 MiB, the smallest size
  // that is refused.
  writeFile(dir / "huge.cpf", testHeader + std::string((16 << 20) + 1 - testHeader.size(), 'Z'));
  // The name says gzip and the content is plain text: the extension decides here, and the file is
  // not tried as a font of another kind.
  writeFile(dir / "notes.gz", "hello world this is text\n");
  // The drawing of odd.cpf is compared with that of the whole example font. This holds because the
  // surplus bytes change nothing in the drawing and the text sheet does not show the file's name.
  const std::string cpfSheet = golden("korvane-cpf.ascii");

  const struct {
    std::vector<std::string> arguments;
    std::string errors;
    std::string output;
  } cases[] = {
      {{"missing.cpf"}, "korvane-view: missing.cpf: No such file or directory\n", ""},
      // A name is shown as every message shows one: it cannot drive the terminal.
      {{"no\x1b[7mSUCH.cpf"}, "korvane-view: no\\x1B[7mSUCH.cpf: No such file or directory\n", ""},
      {{"huge.cpf"}, "korvane-view: huge.cpf: larger than any font (16 MiB)\n", ""},
      {{"fonts"}, "korvane-view: fonts: Is a directory\n", ""},
      {{"tiny.cpf"}, "korvane-view: tiny.cpf: 5 bytes, shorter than the " + headerBytes + "\n", ""},
      {{"empty.cpf"},
       "korvane-view: empty.cpf: 0 bytes, shorter than the " + headerBytes + "\n",
       ""},
      {{"empty.pfn"},
       "korvane-view: empty.pfn: an empty file, of which korvane reads no letter\n",
       ""},
      // Named gzip, drawn as nothing else.
      {{"notes.gz"},
       "korvane-view: notes.gz: not a whole gzip stream (it does not begin with gzip's mark)\n",
       ""},
      {{"--ascii", "odd.cpf"},
       "korvane-view: odd.cpf: 7 bytes left over after the last whole letter of 16 bytes\n",
       cpfSheet},
      {{"--letter", "8", "font.cpf"},
       "korvane-view: font.cpf: no letter 08 (8): the file holds 8 letters\n",
       ""},
      {{"--letter", "0x41-0x5A", "font.cpf"},
       "korvane-view: font.cpf: no letters 41 to 5A (65 to 90): the file holds 8 letters\n",
       ""},
      {{"--letter", "7", "font.pfn"},
       "korvane-view: font.pfn: no letter 07 (7): korvane reads 7 letters\n",
       ""},
      // A character of the code page whose letter lies past the file's end.
      {{"--code-page", "CP437", "--letter", "A", "font.cpf"},
       "korvane-view: font.cpf: no letter 41 (65): the file holds 8 letters\n",
       ""},
      {{"--code-page", "CP850", "--letter", "\u00E9", "font.pfn"},
       "korvane-view: font.pfn: no letter 82 (130): korvane reads 7 letters\n",
       ""},
      {{"--code-page", "CP850", "--letter", "U+00E9", "font.sheet"},
       "korvane-view: font.sheet: no letter 82 (130): korvane reads 7 letters\n",
       ""},
      {{"--png", "out.png", "header.cpf"},
       "korvane-view: no letters to draw: the file holds its header only\n",
       ""},
      {{"--png", "fonts", "font.cpf"}, "korvane-view: fonts: Is a directory\n", ""},
  };
  for (const auto& c : cases) {
    const RunResult result = runView(c.arguments, dir.path());
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.output, c.output) << c.errors;
    // The status is 1 even where a drawing was written: for odd.cpf the output is complete, but
    // the file is still at fault.
    EXPECT_EQ(result.exitStatus, 1) << c.errors;
  }
}

// The largest font is 16 MiB, and a file of just that size is drawn.
TEST(ViewRun, AFileOfTheLargestSizeIsDrawn) {
  ScratchDir dir;
  const std::size_t size = std::size_t{16} << 20;
  // Counting the header in, the file is 16 MiB to the byte, the largest size still accepted; the
  // huge file of the test above is one byte longer.
  writeFile(dir / "largest.cpf", testHeader + std::string(size - testHeader.size(), 'Z'));
  const RunResult result = runView({"--ascii", "--letter", "0", "largest.cpf"}, dir.path());
  // The letters start after the header, so what is left over is the remainder of the size without
  // the header. It is computed from the layout's constants, not written as a number.
  EXPECT_EQ(result.errors,
            "korvane-view: largest.cpf: " +
                std::to_string((size - testHeader.size()) % layout::cpfLetterLength) +
                " bytes left over after the last whole letter of 16 bytes\n");
  EXPECT_NE(result.output.find("\nletter 00 (0)\n"), std::string::npos) << result.output;
  // The status comes from the bytes left over, not from the size: the letter asked for is drawn
  // all the same.
  EXPECT_EQ(result.exitStatus, 1);
}

// A wrong command line is status 2 whatever the number of files, as a comparison's trouble is.
TEST(ViewRun, AWrongCommandLineIsStatusTwoWithOneFileOrTwo) {
  // The cases have no file, one file or two. The fault lies in the arguments alone, so the console
  // font named in the last case need not be installed.
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{"--codepage", "CP437", "korvane.pfn"},
       "korvane-view: unknown option '--codepage': did you mean --code-page?\n"},
      {{"--colr", "korvane.pfn", "korvane-expected.cpf"},
       "korvane-view: unknown option '--colr': did you mean --color?\n"},
      {{"--png", "--scale", "4", "korvane.pfn"},
       "korvane-view: --png takes the image's name; '--scale' looks like an option: write "
       "./--scale for a file of that name\n"},
      {{}, "korvane-view: no font file given\n"},
      {{"--scale", "2", "korvane.pfn"}, "korvane-view: --scale is the scale of the --png image\n"},
      {{"--letter", "1", "korvane.pfn", "korvane-expected.cpf"},
       "korvane-view: --png, --letter and --text draw one font; a comparison of two takes none\n"},
      {{"--first", "0", "--code-page", "CP850", "/usr/share/consolefonts/Lat15-Fixed16.psf.gz"},
       "korvane-view: --first and --code-page exclude each other\n"},
  };
  for (const auto& c : cases) {
    const RunResult result = runView(c.arguments, examplePath(""));
    EXPECT_EQ(result.errors, c.errors + tryHelp);
    // Nothing may be drawn before the command line is found wrong, although the example fonts
    // named here can be read.
    EXPECT_EQ(result.output, "") << c.errors;
    EXPECT_EQ(result.exitStatus, 2) << c.errors;
  }
}

// A range that runs past the last letter draws, or writes, the letters the file holds as the range
// cut to them does, and names those it does not hold.
TEST(ViewRun, ALetterRangePastTheLastLetterDrawsTheLettersThereAndNamesTheRest) {
  ScratchDir dir;
  writeFile(dir / "font.cpf", readFile(examplePath("korvane-expected.cpf")));
  writeFile(dir / "font.pfn", readFile(examplePath("korvane.pfn")));
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> cut;  // the same, with the range cut to the letters there
    std::string errors;
  } cases[] = {
      {{"--letter", "0x06-0x09", "font.cpf"},
       {"--letter", "6-7", "font.cpf"},
       "korvane-view: font.cpf: no letters 08 to 09 (8 to 9): the file holds 8 letters\n"},
      {{"--ascii", "--letter", "5-0x41", "font.pfn"},
       {"--ascii", "--letter", "5-6", "font.pfn"},
       "korvane-view: font.pfn: no letters 07 to 41 (7 to 65): korvane reads 7 letters\n"},
      {{"--letter", "7-8", "font.cpf"},
       {"--letter", "7", "font.cpf"},
       "korvane-view: font.cpf: no letter 08 (8): the file holds 8 letters\n"},
      {{"--png", "part.png", "--letter", "3-300", "font.pfn"},
       {"--png", "part.png", "--letter", "3-6", "font.pfn"},
       "korvane-view: font.pfn: no letters 07 to 12C (7 to 300): korvane reads 7 letters\n"},
  };
  // The run with the cut range goes first and gives the expected output. With 8 letters numbered 0
  // to 7, the range 6 to 9 must draw as 6 to 7 does and name 8 to 9. Status 0 sets this apart from
  // a range that lies wholly past the end, which draws nothing and ends with status 1.
  for (const auto& c : cases) {
    const RunResult cut = runView(c.cut, dir.path());
    EXPECT_EQ(cut.exitStatus, 0) << cut.errors;
    // Kept in memory because the next run writes to the same name. Only the last case draws an
    // image; for the others the comparison has nothing to tell.
    const std::string image = readFile(dir / "part.png");
    const RunResult result = runView(c.arguments, dir.path());
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.exitStatus, 0) << c.errors;
    EXPECT_EQ(result.output, cut.output) << c.errors;
    EXPECT_EQ(readFile(dir / "part.png"), image) << c.errors;
  }
}

TEST(ViewRun, AFileTheUserMayNotReadIsNamedWithTheCause) {
  // The owner of a file of mode 0600 may read it, and the superuser may read it whatever its mode,
  // so the run has to be made as somebody else. Where that cannot be arranged, the test is skipped
  // with the reason.
  const AnotherUser nobody(KORVANE_VIEW_BINARY);
  if (!nobody.failure().empty()) GTEST_SKIP() << nobody.failure();
  ScratchDir dir;
  // The other user must be able to enter the directory. Otherwise the refusal could come from the
  // directory and not from the mode of the font.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  writeFile(dir / "locked.cpf", readFile(examplePath("korvane-expected.cpf")));
  chmod((dir / "locked.cpf").c_str(), 0600);
  RunOptions options = nobody.options(dir.path());
  options.arguments = {"locked.cpf"};
  // The program is started directly, since the other user is carried in the options.
  const RunResult result = runProgram("", options);
  EXPECT_EQ(result.errors, "korvane-view: locked.cpf: Permission denied\n");
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.exitStatus, 1);
}

// Opening a FIFO to read normally waits until somebody opens it to write. A run that waited so
// would end by the time limit, which is why timedOut is checked first.
TEST(ViewRun, AFifoWithoutAWriterIsSaidSoAtOnce) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo((dir / "pipe.cpf").c_str(), 0600), 0);
  RunOptions options;
  const RunResult result = runView({"pipe.cpf"}, dir.path());
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.errors, "korvane-view: pipe.cpf: a FIFO without a writer\n");
  EXPECT_EQ(result.exitStatus, 1);
  // With a writer, the FIFO is read to its end.
  const RunResult fed = runView({"--ascii", "pipe.cpf"}, dir.path(),
                                {"sh", "-c", "cat \"$0\" > pipe.cpf & exec \"$@\"",
                                 examplePath("korvane-expected.cpf").string()});
  // In the shell's script "$0" is the example font and "$@" the program with its arguments: cat
  // feeds the FIFO in the background while exec turns the shell into the program, so the status
  // checked below is the program's own.
  EXPECT_EQ(fed.output, golden("korvane-cpf.ascii"));
  EXPECT_EQ(fed.exitStatus, 0) << fed.errors;
}

TEST(ViewRun, ADrawingThatCannotBeWrittenIsAFailure) {
  // Writes to /dev/full fail with "No space left on device". As the wrapper passes nothing of its
  // own, "$0" is here the program and "$@" its arguments, and exec keeps the program's exit
  // status.
  const RunResult result =
      runView({"korvane.pfn"}, examplePath(""), {"sh", "-c", "exec \"$0\" \"$@\" > /dev/full"});
  EXPECT_EQ(result.errors, "korvane-view: standard output: No space left on device\n");
  EXPECT_EQ(result.exitStatus, 1);
}

TEST(ViewRun, HeaderBytesCannotDriveTheTerminal) {
  ScratchDir dir;
  // The nine bytes hold the start of a sequence that sets a terminal's title, a bell that ends it,
  // and the start of another sequence. Neither control byte may reach the output.
  const std::string sly = headerOf(std::string("\x1b]0;x\x07\x1b[2", 9));
  // One whole letter follows the header, so nothing is left over and the run ends with status 0.
  writeFile(dir / "sly.cpf", sly + std::string(16, '\xFF'));
  const RunResult result = runView({"sly.cpf"}, dir.path());
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.output.find('\x07'), std::string::npos);
  // The header must still be shown, with its control bytes spelt out: leaving the line out would
  // pass the two checks above.
  EXPECT_NE(result.output.find("header: " + shownHeader(sly) + "\n"), std::string::npos)
      << result.output;
}

// A sheet of 20 letters: the label lines tell how many stand in a row.
std::vector<std::string> labelLines(const std::string& sheet) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < sheet.size()) {
    const std::size_t end = sheet.find('\n', start);
    // The digits are tested as unsigned characters because isxdigit is not defined for negative
    // values, and the bytes of a block character are negative where char is signed.
    const std::string line = sheet.substr(start, end - start);
    // A row of labels begins with one: two hexadecimal digits, alone or before a blank.
    if (line.size() >= 2 && std::isxdigit(static_cast<unsigned char>(line[0])) != 0 &&
        std::isxdigit(static_cast<unsigned char>(line[1])) != 0 &&
        (line.size() == 2 || line[2] == ' ')) {
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

// A letter takes 8 columns with a blank between two, so n letters need 9n - 1: 71 columns for 8
// and 143 for 16. Width 142 therefore falls back to 8, and width 50 gives 4, although 5 letters
// would need only 44: between these cases the number goes by doubling. Width 10 holds one letter,
// as two need 17.
TEST(ViewRun, TheSheetTakesAsManyLettersToARowAsTheWidthHoldsDownToOne) {
  ScratchDir dir;
  // Twenty letters make 3 rows of 8, 2 of 16, 5 of 4 or 20 of 1, so the number of label rows
  // confirms how many stand in each.
  writeFile(dir / "f.cpf", cpfFont(std::vector<view::LetterBitmap>(20, {0x81})));
  const std::string eight = "00       01       02       03       04       05       06       07";
  std::string sixteen = eight;
  // Adds the labels 08 to 0F, each after the seven blanks that fill its cell and the gap.
  for (int i = 8; i < 16; ++i) sixteen += "       0" + std::string(1, "0123456789ABCDEF"[i]);
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string firstLabels;
    std::size_t rows;
  } cases[] = {
      {{"f.cpf"}, {}, eight, 3},  // a file, not a terminal: 80 columns
      {{"--width", "143", "f.cpf"}, {}, sixteen, 2},
      {{"--width=142", "f.cpf"}, {"COLUMNS=200"}, eight, 3},
      {{"f.cpf"}, {"COLUMNS=143"}, sixteen, 2},
      {{"f.cpf"}, {"COLUMNS=50"}, "00       01       02       03", 5},
      {{"--columns", "10", "f.cpf"}, {}, "00", 20},  // one letter a row, still labelled
      {{"f.cpf"}, {"COLUMNS=many"}, eight, 3},
  };
  for (const auto& c : cases) {
    // The cases also settle which width counts: --width=142 wins over COLUMNS=200, COLUMNS is used
    // when no option is given, and a COLUMNS that is no number leaves the 80 columns.
    const RunResult result = runView(c.arguments, dir.path(), {}, c.environment);
    EXPECT_EQ(result.exitStatus, 0);
    const std::vector<std::string> labels = labelLines(result.output);
    // This must stop the test when it fails, because the next line reads the first label, which an
    // empty list does not have.
    ASSERT_EQ(labels.size(), c.rows) << result.output;
    EXPECT_EQ(labels[0], c.firstLabels);
  }
  // Into a pipe, as into `less`: 8 to a row, and no escape sequence.
  const RunResult piped =
      runView({"f.cpf"}, dir.path(), {"sh", "-c", "\"$0\" \"$@\" | cat"}, {"TERM=xterm"});
  // The exit status is not checked here: a pipeline's status is that of its last command, here
  // cat.
  EXPECT_EQ(labelLines(piped.output).size(), 3u);
  EXPECT_EQ(piped.output.find('\x1b'), std::string::npos);
}

TEST(ViewRun, APfnIsDrawnAsKorvaneReadsItWithNotesUnderTheSheet) {
  ScratchDir dir;
  const std::string pfn = readFile(examplePath("korvane.pfn"));
  // The example holds 7 letters, so a line end after them begins an eighth: its 2 bytes are read
  // as the first characters of letter 07 and the other 126 as 0.
  writeFile(dir / "lineend.pfn", pfn + "\r\n");
  writeFile(dir / "header.pfn", testHeader);
  // One letter more than the 256 that are read, so exactly one is reported as left out.
  std::string many = pfnFont(std::vector<view::LetterBitmap>(257, {0x18}));
  writeFile(dir / "many.pfn", many);
  std::string bad = pfnFont({{}, {}, {}});
  // Character 5 of a letter is row 0, column 5, as the note says.
  bad[layout::pfnLetterOffset(1) + 5] = '%';
  // With 8 characters to a row, offset 64 is the start of row 8, and the 32 nines fill one row
  // group, rows 8 to 11. The characters are digits, so only the worth of the group can be refused.
  bad.replace(layout::pfnLetterOffset(2) + 64, 32, std::string(32, '9'));
  writeFile(dir / "bad.pfn", bad);
  // Without an extension, the content tells the kind.
  writeFile(dir / "noname", pfn + "\n");

  const struct {
    std::string file;
    std::string title;
    std::string notes;
  } cases[] = {
      {"lineend.pfn", "PFN, 8 letters of 128 pixel characters\n",
       "bytes that are neither pixel characters nor digits, drawn as 0:\n"
       "  letter 07 (7), row 0, column 0: 0D\n"
       "  letter 07 (7), row 0, column 1: 0A\n"
       "letter 07 (7): the file ends after 2 of its 128 characters, the rest read as 0\n"},
      {"noname", "PFN, 8 letters of 128 pixel characters\n",
       "bytes that are neither pixel characters nor digits, drawn as 0:\n"
       "  letter 07 (7), row 0, column 0: 0A\n"
       "letter 07 (7): the file ends after 1 of its 128 characters, the rest read as 0\n"},
      {"header.pfn", "PFN, 1 letter of 128 pixel characters\n",
       "letter 00 (0): not in the file; korvane reads it as 128 zero bytes\n"},
      {"many.pfn", "PFN, 256 letters of 128 pixel characters\n",
       "1 letter after the 256th left out: korvane reads no more than 256\n"},
      {"bad.pfn", "PFN, 3 letters of 128 pixel characters\n",
       "letter 01 (1) is not packed: korvane stops with \"Type mismatch\": a \"%\" among its "
       "pixel characters (row 0, column 5)\n"
       "letter 02 (2) is not packed: korvane stops with \"Illegal function call\": a row group "
       "of 32 pixel characters worth 2^32 or more (row 8, column 0)\n"},
  };
  for (const auto& c : cases) {
    const RunResult result = runView({"--ascii", c.file}, dir.path());
    EXPECT_EQ(result.exitStatus, 0) << c.file;
    EXPECT_EQ(result.errors, "") << c.file;
    EXPECT_TRUE(result.output.starts_with(c.title)) << result.output;
    // The notes must be the last thing in the output, one blank line below the sheet. The sheet
    // between title and notes is not compared here.
    EXPECT_TRUE(result.output.ends_with("\n\n" + c.notes)) << result.output;
  }
  // Letters are numbered from 0, so 0x100 would be the 257th: the letter left out of the sheet
  // cannot be asked for by number either.
  EXPECT_EQ(runView({"many.pfn", "--letter", "0x100"}, dir.path()).errors,
            "korvane-view: many.pfn: no letter 100 (256): korvane reads 256 letters\n");

  // A refused letter is a marked cell; with the image, the notes are all that is shown; of a
  // range, only its letters' notes.
  const RunResult sheet = runView({"--ascii", "bad.pfn"}, dir.path());
  // Letter 0 is empty and drawn as eight dots. The two refused cells are 8 wide like the others,
  // so the seven characters of the word are followed by two blanks, and the last cell loses its
  // trailing one.
  EXPECT_NE(sheet.output.find("\n........ refused  refused\n"), std::string::npos) << sheet.output;
  // The expected notes are cut from the text sheet, so the runs with an image must repeat them
  // word for word.
  const std::string refusals = sheet.output.substr(sheet.output.find("letter 01 (1) is"));
  EXPECT_EQ(runView({"--png", "bad.png", "bad.pfn"}, dir.path()).output, refusals);
  EXPECT_EQ(runView({"--png", "bad.png", "--letter", "2", "bad.pfn"}, dir.path()).output,
            refusals.substr(refusals.find("letter 02")));
  // Letter 0 is sound, so the notes on the other two letters must not appear.
  EXPECT_EQ(runView({"--png", "bad.png", "--letter", "0", "bad.pfn"}, dir.path()).output, "");

  // Of a refused letter the large view shows the characters and where korvane stops.
  const RunResult large = runView({"--ascii", "--letter", "1", "bad.pfn"}, dir.path());
  // A pixel is two characters wide here, so a row is 16 dots. The mark stands below the percent
  // sign: 4 columns for the row number, 16 for the dots, 2 blanks and 5 characters make 27 columns
  // before it.
  EXPECT_NE(large.output.find("\nletter 01 (1)\n00  ................  00000%00\n"
                              "                           ^\n00  "),
            std::string::npos)
      << large.output;
}

TEST(ViewRun, ThePngOfAFileHoldsItsSheet) {
  ScratchDir dir;
  // The image's name is given with its full path because this run is not started in the scratch
  // directory.
  const RunResult result =
      runView({"--png", (dir / "k.png").string(), "--scale=2", examplePath("korvane.pfn")});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.output + result.errors, "");
  // The image's pixels are checked against the letters by the image's own tests; here the file
  // is that image, byte for byte.
  const view::FontFile file = view::FontFile::open(examplePath("korvane.pfn"));
  const view::ViewFont font = view::ViewFont::load(file, view::FontKind::pfn);
  // The range 0 to 6 is the whole font and 2 the scale given above. The title is made from the
  // path exactly as it was passed to the program; another spelling of it could change the image
  // and break the comparison.
  view::writePng(dir / "same.png", font, {0, 6}, 2,
                 view::sheetTitle(examplePath("korvane.pfn"), font, {0, 6}, std::nullopt));
  EXPECT_EQ(readFile(dir / "k.png"), readFile(dir / "same.png"));
  // An existing image is replaced, keeping its permissions.
  chmod((dir / "k.png").c_str(), 0640);
  EXPECT_EQ(runView({"--png", "k.png", "--letter", "1", examplePath("korvane.pfn")}, dir.path())
                .exitStatus,
            0);
  // The new image holds one letter only, so a difference shows that the file was really replaced
  // and not left as it was.
  EXPECT_NE(readFile(dir / "k.png"), readFile(dir / "same.png"));
  struct stat status {};
  stat((dir / "k.png").c_str(), &status);
  // The mask drops the file type, which st_mode holds beside the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

TEST(ViewRun, AnImageThatCannotBeWrittenWholeLeavesTheOldOne) {
  ScratchDir dir;
  const std::string font = examplePath("korvane.pfn").string();
  // The old image is made without the size limit, and the test cannot go on without it.
  ASSERT_EQ(runView({"--png", "sheet.png", "--letter", "0", font}, dir.path()).exitStatus, 0);
  const std::string old = readFile(dir / "sheet.png");
  // No file may grow past 1 KiB: the image of every letter at scale 16 is far larger. SIGXFSZ
  // is not ignored, as a shell's child meets it.
  const RunResult result = runView({"--png", "sheet.png", "--scale", "16", font}, dir.path(),
                                   {"sh", "-c", "ulimit -f 2; exec \"$0\" \"$@\""});
  // By default the signal SIGXFSZ ends a process that writes past the limit. This message can
  // appear only if the program outlives the signal and sees the failed write itself.
  EXPECT_EQ(result.errors, "korvane-view: sheet.png: File too large\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(readFile(dir / "sheet.png"), old);
  // The directory must hold sheet.png alone: a partly written file under another name would be
  // counted here.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);  // nothing left beside it
}

// Written over in place, a write that fails would leave a partial image: it is left as it was.
TEST(ViewRun, AnImageInADirectoryThatTakesNoNewFileIsLeftAsItWas) {
  const AnotherUser nobody(KORVANE_VIEW_BINARY);
  if (!nobody.failure().empty()) GTEST_SKIP() << nobody.failure();
  ScratchDir dir;
  // Others may list and enter the directory but not create a file in it, so the image cannot be
  // written under a new name first.
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                      std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                      std::filesystem::perms::others_exec);
  writeFile(dir / "sheet.png", "old");
  // Everybody may write the old image itself. Writing over it would therefore succeed, and leaving
  // it alone is the program's own choice.
  chmod((dir / "sheet.png").c_str(), 0666);
  writeFile(dir / "korvane.pfn", readFile(examplePath("korvane.pfn")));
  RunOptions options = nobody.options(dir.path());
  options.arguments = {"--png", "sheet.png", "korvane.pfn"};
  const RunResult result = runProgram("", options);
  EXPECT_EQ(result.errors,
            "korvane-view: sheet.png: no new file can be made in the current directory: Permission "
            "denied\n");
  EXPECT_EQ(result.exitStatus, 1);
  // The message is not enough: the old content must still be there, neither emptied nor partly
  // overwritten.
  EXPECT_EQ(readFile(dir / "sheet.png"), "old");
}

// Runs the program and returns the most memory it held. The status is checked because a run that
// failed early would use little memory and pass the bound without having drawn anything.
long viewPeakKilobytes(const std::vector<std::string>& arguments,
                       const std::filesystem::path& dir) {
  const PeakRun peak = peakOfRun(KORVANE_VIEW_BINARY, arguments, dir);
  EXPECT_EQ(peak.run.exitStatus, 0) << peak.run.errors;
  return peak.kilobytes;
}

TEST(ViewRun, MemoryStaysBoundedByARowOfLettersNotByTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address checker's shadow and quarantine are no measure of the program";
#endif
  // Where the peak cannot be measured on this machine, the test is skipped with the reason.
  if (const std::string missing = peakMeasureMissing(); !missing.empty()) GTEST_SKIP() << missing;
  ScratchDir dir;
  // A CPF of 4 MiB, 262,144 letters: its sheets are drawn a row of letters at a time. Held
  // whole, their text alone would take over 100 MiB.
  const std::string pattern = "\x18\x3C\x66\xC3\x81\x5A\xFF\x42";
  {
    // The inner block lets go of the 4 MiB string before the measured runs begin.
    std::string big = testHeader;
    // The pattern has 8 bytes and goes into 4 MiB 524,288 times; two of them make one letter of 16
    // bytes, which gives the 262,144 letters.
    for (std::size_t i = 0; i < (std::size_t{4} << 20) / pattern.size(); ++i) big += pattern;
    writeFile(dir / "big.cpf", big);
  }
  // The bound lies far below what the whole text or the whole image would take, so holding either
  // one whole fails the test.
  constexpr long boundKilobytes = 16 * 1024;  // 16 MiB
  EXPECT_LT(viewPeakKilobytes({"big.cpf"}, dir.path()), boundKilobytes);
  EXPECT_LT(viewPeakKilobytes({"--ascii", "big.cpf"}, dir.path()), boundKilobytes);
  // The largest image accepted: 3,471 rows of 16 letters at scale 16 under a title of three
  // lines, 2,864 x 999,976 pixels, written a band of 288 pixel rows at a time. Held whole, it
  // would take 3.7 GB.
  EXPECT_LT(
      viewPeakKilobytes({"--png", "big.png", "--scale", "16", "--letter", "0-55535", "big.cpf"},
                        dir.path()),
      boundKilobytes);
}

TEST(ViewRun, HelpAndVersionAsUsual) {
  // Help needs no font: the run ends with status 0 although no file is named.
  const RunResult help = runView({"--help"});
  EXPECT_TRUE(help.output.starts_with("Usage: korvane-view [OPTION]... FILE\n")) << help.output;
  EXPECT_EQ(help.exitStatus, 0);
  const RunResult version = runView({"--version"});
  // The number comes from the same constant the program is built with, so a new version needs no
  // change here.
  EXPECT_EQ(version.output, "korvane-view " + std::string(programVersion) + "\n");
  EXPECT_EQ(version.errors, "");
  EXPECT_EQ(version.exitStatus, 0);
}

}  // namespace
}  // namespace korvane::testing
