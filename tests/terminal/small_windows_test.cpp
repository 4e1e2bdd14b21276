// Lines taller than the window, lines that fill their last row exactly, and terminals that take
// no cursor moves: what a person sees in a tmux pane of that shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/console/transcript.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

std::string letters(std::size_t count) {
  std::string line;
  for (std::size_t i = 0; i < count; ++i) line += static_cast<char>('A' + i % 26);
  return line;
}

struct Window {
  int columns;
  int rows;
};

// The window shows a run of the rows that the banner, the prompt and the line make, wrapped at
// the width, from some row on, with nothing below the line and the line's last row among them.
// The cursor stands where the next character goes or, when that row has scrolled off the top,
// in its column on the top row.
bool showsLineNow(TmuxSession& session, Window window, const std::string& line,
                  std::size_t cursor) {
  const auto columns = static_cast<std::size_t>(window.columns);
  std::string cells = oldPrompt + line;
  std::vector<std::string> rows;
  for (std::size_t at = 0; at < std::max<std::size_t>(cells.size(), 1); at += columns) {
    std::string row = cells.substr(at, columns);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  std::vector<std::string> screen = session.screen();
  if (screen.size() != static_cast<std::size_t>(window.rows)) return false;
  const auto height = static_cast<long>(screen.size());
  const auto last = static_cast<long>(rows.size()) - 1;
  const std::size_t cell = oldPrompt.size() + cursor;
  const auto cursorRow = static_cast<long>(cell / columns);
  const auto [column, row] = session.cursor();
  const std::vector<std::string> above = bannerRows();
  for (long k = -static_cast<long>(above.size()); k <= last; ++k) {
    bool same = std::max(last, cursorRow) - k < height;
    for (long y = 0; same && y < height; ++y) {
      long r = k + y;
      std::string expected = r < 0       ? above[static_cast<std::size_t>(r) + above.size()]
                             : r <= last ? rows[static_cast<std::size_t>(r)]
                                         : "";
      same = screen[static_cast<std::size_t>(y)] == expected;
    }
    if (same && column == static_cast<int>(cell % columns) &&
        row == static_cast<int>(std::max(cursorRow - k, 0l)))
      return true;
  }
  return false;
}

::testing::AssertionResult showsLine(TmuxSession& session, Window window, const std::string& line,
                                     std::size_t cursor) {
  if (session.waitFor([&] { return showsLineNow(session, window, line, cursor); }))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected '" << line << "' with the cursor at " << cursor << "\n"
         << session.screenDump();
}

// The next key is pressed only once the program can learn the new size.
void resize(TmuxSession& session, Window window) {
  session.resize(window.columns, window.rows);
  std::string size = std::to_string(window.rows) + " " + std::to_string(window.columns);
  ASSERT_TRUE(session.waitFor([&] { return session.paneSize() == size; })) << session.paneSize();
}

TmuxSession::Options sized(Window window) {
  TmuxSession::Options options;
  options.columns = window.columns;
  options.rows = window.rows;
  return options;
}

// After every key, each row of the window shows what the line holds there and the cursor stands
// where the next character goes; rows that scrolled off the top stay off, and the cursor's row is
// kept to the window. A line that gets short again is drawn whole, with its prompt.
TEST(SmallWindows, ALineTallerThanTheWindowStaysRightOnEveryRowThatIsShown) {
  for (Window window : {Window{80, 3}, Window{30, 10}, Window{20, 5}}) {
    SCOPED_TRACE(std::to_string(window.columns) + "x" + std::to_string(window.rows));
    TmuxSession session(sized(window));
    ASSERT_TRUE(showsLine(session, window, "", 0));
    std::string line = letters(255);
    session.type(line);
    ASSERT_TRUE(showsLine(session, window, line, 255));

    session.keys({"Home"});
    ASSERT_TRUE(showsLine(session, window, line, 0));
    session.type("#");  // overwrites the first character
    line[0] = '#';
    ASSERT_TRUE(showsLine(session, window, line, 1));

    // Left along the top row of the window and on across its start.
    const auto columns = static_cast<std::size_t>(window.columns);
    std::size_t lastRow = (oldPrompt.size() + line.size() - 1) / columns;
    std::size_t topRow = lastRow >= static_cast<std::size_t>(window.rows)
                             ? lastRow + 1 - static_cast<std::size_t>(window.rows)
                             : 0;
    std::size_t topStart = std::max(topRow * columns, oldPrompt.size()) - oldPrompt.size();
    session.keys({"End"});
    ASSERT_TRUE(showsLine(session, window, line, 255));
    std::size_t cursor = 255;
    for (; cursor > topStart + 1; --cursor) session.keys({"Left"});
    ASSERT_TRUE(showsLine(session, window, line, cursor));
    for (int step = 0; step < 3 && cursor > 0; ++step) {
      session.keys({"Left"});
      ASSERT_TRUE(showsLine(session, window, line, --cursor)) << "step " << step;
    }

    // Inserting into the 255 characters is refused; after a Del it is taken, and everything
    // after the start moves on a cell, over every row shown.
    session.keys({"Home", "IC"});
    session.type("!");
    ASSERT_TRUE(session.waitFor([&] { return session.bells() == 1; }));
    session.keys({"DC"});
    line.erase(0, 1);
    ASSERT_TRUE(showsLine(session, window, line, 0));
    session.type("!");
    line.insert(0, "!");
    ASSERT_TRUE(showsLine(session, window, line, 1));

    // Backspace at the end, row by row, until the line fits and its prompt is back.
    session.keys({"End"});
    ASSERT_TRUE(showsLine(session, window, line, 255));
    while (line.size() > 40) {
      session.keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
      line.resize(line.size() - 7);
      ASSERT_TRUE(showsLine(session, window, line, line.size()));
    }
    session.keys({"Escape"});
    ASSERT_TRUE(showsLine(session, window, "", 0));
    session.type("abc");
    ASSERT_TRUE(showsLine(session, window, "abc", 3));
  }
}

// The rows that come back into a window made taller are drawn anew at the next key: nothing of
// what the line held before stays on them.
TEST(SmallWindows, AfterAResizeTheNextDrawLeavesNoStaleText) {
  Window small{80, 3};
  TmuxSession session(sized(small));
  std::string line = letters(255);
  session.type(line);
  ASSERT_TRUE(showsLine(session, small, line, 255));
  session.keys({"Home"});
  session.type("#");
  line[0] = '#';
  ASSERT_TRUE(showsLine(session, small, line, 1));

  Window tall{80, 24};
  resize(session, tall);
  session.keys({"End"});
  ASSERT_TRUE(showsLine(session, tall, line, 255));
  auto rows = session.screen();
  auto start = std::find_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.starts_with(oldPrompt); });
  ASSERT_NE(start, rows.end()) << session.screenDump();
  EXPECT_EQ(*start, oldPrompt + line.substr(0, 68));
  session.keys({"Home"});
  session.type("?");
  line[0] = '?';
  EXPECT_TRUE(showsLine(session, tall, line, 1));

  resize(session, Window{20, 5});
  session.keys({"End"});
  EXPECT_TRUE(showsLine(session, Window{20, 5}, line, 255));
}

// Prompt and text that end exactly at the last column: the cursor is shown at the start of the
// next row, where the next character goes, and the finished line has no empty row after it.
TEST(SmallWindows, TheCursorAfterALineThatFillsItsRowIsAtTheStartOfTheNext) {
  TmuxSession session;
  std::string line = letters(68);
  session.type(line);
  ASSERT_TRUE(shows(session, 3, oldPrompt + line, {0, 4}));
  session.type("x");
  ASSERT_TRUE(shows(session, 4, "x", {1, 4}));
  session.keys({"BSpace"});
  ASSERT_TRUE(shows(session, 4, "", {0, 4}));
  session.keys({"Left"});
  ASSERT_TRUE(shows(session, 3, oldPrompt + line, {79, 3}));
  session.keys({"End"});
  ASSERT_TRUE(shows(session, 3, oldPrompt + line, {0, 4}));
  session.keys({"Enter"});
  ASSERT_TRUE(shows(session, 4, newPromptRow, {12, 4}));

  // The break report follows the text on the next row.
  session.type(letters(68));
  ASSERT_TRUE(shows(session, 4, newPrompt + letters(68), {0, 5}));
  session.keys({"C-c"});
  ASSERT_TRUE(shows(session, 5, "*Break*"));
  EXPECT_EQ(session.screen()[6], "Hit any key to return to system");
}

// A prompt that fills the row: the cursor goes on to the next row at once.
TEST(SmallWindows, APromptThatFillsItsRowLeavesTheCursorOnTheNext) {
  TmuxSession session(sized(Window{12, 10}));
  // The banner's text takes two rows of 12.
  ASSERT_TRUE(shows(session, 4, oldPromptRow, {0, 5}));
  session.type("ab");
  ASSERT_TRUE(shows(session, 5, "ab", {2, 5}));
}

// TERM unset or empty: no cursor moves; the line is edited as anywhere else and redrawn with
// backspaces and blanks.
TEST(SmallWindows, WithoutATermNoEscapeSequenceIsWritten) {
  for (std::string setting : {"-u TERM", "TERM="}) {
    SCOPED_TRACE(setting);
    TmuxSession::Options options;
    options.command = "env " + setting + " \"$KORVANE\"";
    TmuxSession session(options);
    ASSERT_TRUE(shows(session, 3, oldPromptRow, {12, 3}));
    session.type("abcd");
    session.keys({"Left", "Left", "BSpace", "Home", "IC"});
    session.type("\x01");
    ASSERT_TRUE(shows(session, 3, oldPrompt + "?acd", {13, 3}));
    session.keys({"Enter"});
    ASSERT_TRUE(shows(session, 4, newPromptRow, {12, 4}));
    session.keys({"Enter"});
    ASSERT_TRUE(session.waitFinished());
    EXPECT_EQ(session.output().find('\x1b'), std::string::npos)
        << ::testing::PrintToString(session.output());
  }
}

}  // namespace
}  // namespace korvane::testing
