// korvane-view on a real terminal: the program in a tmux pane, the screen read as the terminal
// emulator shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "terminal/tmux_session.h"
#include "view_runner.h"

namespace korvane::testing {
namespace {

// Each letter's rows alternate four left pixels and four right ones, so that every row of text
// is four upper halves and four lower halves.
const std::string halves =
    cpfFont(std::vector<view::LetterBitmap>(20, {0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F,
                                                 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F}));
const std::string halvesCell = "\u2580\u2580\u2580\u2580\u2584\u2584\u2584\u2584";

std::string repeated(std::size_t count, const std::string& cell) {
  std::string row;
  for (std::size_t i = 0; i < count; ++i) row += (i == 0 ? "" : " ") + cell;
  return row;
}

std::string labels(std::size_t first, std::size_t count) {
  std::string row;
  for (std::size_t i = first; i < first + count; ++i) {
    char label[16];
    std::snprintf(label, sizeof label, i + 1 < first + count ? "%02zX       " : "%02zX", i);
    row += label;
  }
  return row;
}

std::string quotedCommand(const std::string& before, const std::string& arguments) {
  return before + "'" KORVANE_VIEW_BINARY "' " + arguments;
}

class ViewTerminal : public ::testing::Test {
 protected:
  // The emulator takes the half-block characters as UTF-8 and shows them so.
  void SetUp() override {
    setenv("LC_ALL", "C.UTF-8", 1);
    writeFile(fonts_ / "halves.cpf", halves);
  }

  ScratchDir fonts_;
};

TEST_F(ViewTerminal, TheSheetFillsTheWidthWithHalfBlockLetters) {
  // A window of 50 columns takes 4 letters a row: none wraps into the next.
  const struct {
    int columns;
    std::size_t perRow;
  } cases[] = {{80, 8}, {150, 16}, {50, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    TmuxSession session(
        {.columns = c.columns,
         .rows = 60,
         .command = quotedCommand("", "'" + (fonts_ / "halves.cpf").string() + "'")});
    // The program has ended: the screen is read once, as it stands.
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.exitStatus(), "0\n");
    std::vector<std::string> expected = {"CPF, 20 letters of 16 bytes",
                                         "header: " + shownHeader(testHeader)};
    // Each row of the sheet: a blank row, the numbers, eight rows of text of the letters.
    for (std::size_t first = 0; first < 20; first += c.perRow) {
      const std::size_t count = std::min<std::size_t>(c.perRow, 20 - first);
      expected.emplace_back();
      expected.push_back(labels(first, count));
      for (std::size_t line = 0; line < 8; ++line) expected.push_back(repeated(count, halvesCell));
    }
    expected.emplace_back();
    std::vector<std::string> screen = session.screen();
    while (!screen.empty() && screen.back().empty()) screen.pop_back();
    // The note under the sheet is text, which the terminal wraps where it is narrow (a row's
    // blanks at its end are not kept: they are left out of the comparison).
    std::string note;
    while (screen.size() > expected.size()) {
      note.insert(0, screen.back());
      screen.pop_back();
    }
    std::erase(note, ' ');
    EXPECT_EQ(note, "letter13(19),thelast,isnottheemptyletterkorvanewriteslast");
    EXPECT_EQ(screen.size(), expected.size()) << session.screenDump();
    for (std::size_t row = 0; row < std::min(screen.size(), expected.size()); ++row) {
      EXPECT_EQ(screen[row], expected[row]) << "row " << row;
    }
    // On a terminal, and only there, the cells are shaded.
    EXPECT_NE(session.output().find("\x1b[100m"), std::string::npos);
  }
}

// The characters under the codes take a column each on the terminal as the viewer counts them,
// so that the cells under them stand where they stand without labels.
TEST_F(ViewTerminal, TheCharactersUnderTheCodesKeepTheCellsInTheirColumns) {
  writeFile(fonts_ / "all.cpf", cpfFont(std::vector<view::LetterBitmap>(
                                    32, {0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F,
                                         0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F})));
  TmuxSession session(
      {.columns = 80,
       .rows = 60,
       .command = quotedCommand("", "--code-page CP437 '" + (fonts_ / "all.cpf").string() + "'")});
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  std::vector<std::string> screen = session.screen();
  const std::vector<std::string> labelsAndCells = {
      labels(0x18, 8),
      "\u2191        \u2193        \u2192        \u2190        \u221F        \u2194        "
      "\u25B2        \u25BC",
      repeated(8, halvesCell)};
  const auto at =
      std::search(screen.begin(), screen.end(), labelsAndCells.begin(), labelsAndCells.end());
  EXPECT_NE(at, screen.end()) << session.screenDump();
  const std::vector<std::string> controls = {
      labels(0, 8),
      "U+0000   \u263A        \u263B        \u2665        \u2666        "
      "\u2663        \u2660        \u2022",
      repeated(8, halvesCell)};
  EXPECT_NE(std::search(screen.begin(), screen.end(), controls.begin(), controls.end()),
            screen.end())
      << session.screenDump();
}

TEST_F(ViewTerminal, NoEscapeGoesToADumbTerminalOrUnderNoColorOrWithAscii) {
  const std::string font = "'" + (fonts_ / "halves.cpf").string() + "'";
  const std::string cases[] = {
      quotedCommand("env TERM=dumb ", font), quotedCommand("env TERM= ", font),
      quotedCommand("env -u TERM ", font),   quotedCommand("env NO_COLOR=1 ", font),
      quotedCommand("", "--ascii " + font),  quotedCommand("", "--color=never " + font),
  };
  for (const std::string& command : cases) {
    SCOPED_TRACE(command);
    TmuxSession session({.columns = 80, .rows = 60, .command = command});
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.exitStatus(), "0\n");
    EXPECT_EQ(session.output().find("\x1b["), std::string::npos);
    const std::vector<std::string> screen = session.screen();
    ASSERT_GT(screen.size(), 3u);
    EXPECT_EQ(screen[3], labels(0, 8));
  }
}

// Through a pager the cells are shaded as asked, and only as asked: by default a pipe gets no
// escape sequence. The sheet fits the window the pager shows it in, whose width standard error
// still has (COLUMNS is the shell's own, not exported).
TEST_F(ViewTerminal, ThroughLessTheCellsAreShadedWhenAskedForAndFitTheWindow) {
  const std::string font = "'" + (fonts_ / "halves.cpf").string() + "'";
  const struct {
    std::string options;
    bool shaded;
    int columns;
    std::size_t perRow;
  } cases[] = {{"--color=always ", true, 80, 8},
               {"--color ", true, 80, 8},
               {"", false, 80, 8},
               {"--color=always ", true, 50, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options + std::to_string(c.columns));
    // -F: less ends at once when the sheet fits the screen, which it does; it keeps no history
    // file in HOME.
    TmuxSession session({.columns = c.columns,
                         .rows = 60,
                         .command = quotedCommand(
                             "env -u COLUMNS ", c.options + font + " | LESSHISTFILE=- less -RFX")});
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.output().find("\x1b[100m") != std::string::npos, c.shaded);
    const std::vector<std::string> screen = session.screen();
    ASSERT_GT(screen.size(), 4u) << session.screenDump();
    EXPECT_EQ(screen[3], labels(0, c.perRow));
    EXPECT_EQ(screen[4], repeated(c.perRow, halvesCell));
  }
}

// Ctrl+C in the midst of a long sheet ends the program by the signal, and the terminal's own
// background is set again after the last shaded cell that reached it.
TEST_F(ViewTerminal, AnInterruptWhileDrawingLeavesTheTerminalsColoursAsTheyWere) {
  std::string letters(200000 * 16, '\0');
  unsigned seed = 1;
  for (char& byte : letters) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  writeFile(fonts_ / "large.cpf", testHeader + letters);
  TmuxSession session({.columns = 150,
                       .rows = 40,
                       .term = "xterm",
                       .command = quotedCommand("", "'" + (fonts_ / "large.cpf").string() + "'")});
  ASSERT_TRUE(session.waitFor([&] {
    return session.output().find("\x1b[100m") != std::string::npos;
  })) << session.screenDump();
  session.keys({"C-c"});
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  EXPECT_EQ(session.exitStatus(), "130\n");
  // What the pane passes on may come a little after the program has ended.
  const auto plainAgain = [&session] {
    const std::string output = session.output();
    const std::size_t lastPlain = output.rfind("\x1b[49m");
    return lastPlain != std::string::npos && lastPlain > output.rfind("\x1b[100m");
  };
  const bool plain = session.waitFor(plainAgain, std::chrono::seconds(2));
  const std::string output = session.output();
  EXPECT_TRUE(plain) << output.substr(output.size() - std::min<std::size_t>(output.size(), 200));
}

}  // namespace
}  // namespace korvane::testing
