// korvane-view on a real terminal: the program in a tmux pane, the screen read as the terminal
// emulator shows it.
#include <gtest/gtest.h>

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

class ViewTerminal : public ::testing::Test {
 protected:
  // The emulator takes the half-block characters as UTF-8 and shows them so.
  void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
};

TEST_F(ViewTerminal, TheSheetFillsTheWidthWithHalfBlockLetters) {
  ScratchDir fonts;
  writeFile(fonts / "halves.cpf", halves);
  const struct {
    int columns;
    std::size_t perRow;
  } cases[] = {{80, 9}, {50, 5}, {150, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns);
    TmuxSession session(
        {.columns = c.columns,
         .rows = 60,
         .command = "'" KORVANE_VIEW_BINARY "' '" + (fonts / "halves.cpf").string() + "'"});
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.exitStatus(), "0\n");
    EXPECT_TRUE(shows(session, 0, "CPF, 20 letters of 16 bytes"));
    EXPECT_TRUE(shows(session, 1, "header: 54 45 53 54 46 4F 4E 54 7F  TESTFONT."));
    // Each row of the sheet: a blank row, the numbers, eight rows of text of the letters.
    for (std::size_t first = 0, row = 2; first < 20; first += c.perRow, row += 10) {
      const std::size_t count = std::min<std::size_t>(c.perRow, 20 - first);
      EXPECT_TRUE(shows(session, row, ""));
      EXPECT_TRUE(shows(session, row + 1, labels(first, count)));
      for (std::size_t line = 0; line < 8; ++line) {
        EXPECT_TRUE(shows(session, row + 2 + line, repeated(count, halvesCell)));
      }
    }
    // On a terminal, and only there, the cells are shaded.
    EXPECT_NE(session.output().find("\x1b[100m"), std::string::npos);
  }
}

TEST_F(ViewTerminal, AsciiOnATerminalIsThePlainTextWithoutEscapes) {
  TmuxSession session({.columns = 80,
                       .rows = 60,
                       .command = "'" KORVANE_VIEW_BINARY "' --ascii '" +
                                  examplePath("korvane.pfn").string() + "'"});
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  EXPECT_EQ(session.exitStatus(), "0\n");
  EXPECT_TRUE(shows(session, 3, labels(0, 7)));
  EXPECT_TRUE(shows(session, 6, "##....## ..####.. ######.. ##....## ...##... ##....## ########"));
  EXPECT_EQ(session.output().find("\x1b[100m"), std::string::npos);
}

}  // namespace
}  // namespace korvane::testing
