// The line editor as a person at a terminal meets it: keys pressed in a tmux pane, the screen
// and the cursor read back from the terminal emulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "terminal/terminal_keys.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

const std::string prompt = "Old file  : ";
constexpr int promptRow = 3;

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class Dialog : public ::testing::TestWithParam<TerminalKind> {
 protected:
  Dialog() : session_(options()) {}

  void SetUp() override { ASSERT_TRUE(shows(promptRow, prompt, 12)); }

  TmuxSession::Options options() {
    TmuxSession::Options options;
    options.term = GetParam().term;
    return options;
  }

  void press(const std::vector<std::string>& names) { testing::press(session_, GetParam(), names); }
  void type(const std::string& text) { session_.type(text); }

  // Waits until `row` reads `text` and the cursor stands at `column` of `cursorRow`.
  ::testing::AssertionResult shows(int row, const std::string& text, int column, int cursorRow = -1) {
    if (cursorRow < 0) cursorRow = row;
    bool done = session_.waitFor([&] {
      auto rows = session_.screen();
      return static_cast<int>(rows.size()) > row && rows[static_cast<std::size_t>(row)] == trimmed(text) &&
             session_.cursor() == std::pair{column, cursorRow};
    });
    if (done) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected row " << row << " '" << text << "', cursor "
                                         << column << "," << cursorRow << "\n"
                                         << session_.screenDump();
  }
  ::testing::AssertionResult showsLine(const std::string& line, int cursor) {
    return shows(promptRow, prompt + line, 12 + cursor);
  }

  // Empties the line (Ctrl+U) between cases.
  void clear() {
    press({"C-u"});
    ASSERT_TRUE(showsLine("", 0));
  }

  TmuxSession session_;
};

TEST_P(Dialog, ShowsTheBannerAndTheFirstPrompt) {
  auto rows = session_.screen();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "KORVANE ver.1.0");
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], "Old file  :");
  EXPECT_EQ(session_.cursor(), (std::pair{12, 3}));
}

TEST_P(Dialog, OverwritesUntilInsIsPressedAndHomeEndsInsert) {
  struct Case {
    std::vector<std::string> keys;
    std::string line;
  } cases[] = {
      {{"Home"}, "xbc"},
      {{"Home", "IC"}, "xabc"},
      {{"IC", "Home"}, "xbc"},
  };
  for (const auto& c : cases) {
    type("abc");
    ASSERT_TRUE(showsLine("abc", 3));
    press(c.keys);
    type("x");
    EXPECT_TRUE(showsLine(c.line, 1));
    clear();
  }
}

TEST_P(Dialog, EditingKeysDoWhatTheTableSays) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<std::string> keys;
    std::string line;
    int cursor;
  } cases[] = {
      {"Backspace at the start deletes the first character", "abc", {"Home", "BSpace"}, "bc", 0},
      {"Backspace deletes before the cursor", "abc", {"Left", "BSpace"}, "ac", 1},
      {"Right at the end adds a blank", "abc", {"Right"}, "abc ", 4},
      {"Del deletes under the cursor", "abc", {"Home", "DC"}, "bc", 0},
      {"Del at the end does nothing", "abc", {"DC"}, "abc", 3},
      {"Ctrl+End deletes to the end", "abcdef", {"Home", "Right", "Right", "C-End"}, "ab", 2},
      {"Esc empties the line", "abc", {"Escape"}, "", 0},
      {"Ctrl+Left goes to the start of the word before", "one two three", {"C-Left", "C-Left"}, "one two three", 4},
      {"Ctrl+Right goes to the start of the next word", "one two three", {"Home", "C-Right"}, "one two three", 4},
      {"Ctrl+Right stops at the end", "one two", {"Home", "C-Right", "C-Right"}, "one two", 7},
      {"End goes to the end", "abc", {"Home", "End"}, "abc", 3},
      {"Tab writes blanks to the next multiple of 8", "abc", {"Tab"}, "abc     ", 8},
      {"Ins inserts before the cursor", "abcd", {"Left", "Left", "IC"}, "abcd", 2},
      {"Ctrl+Q, Ctrl+S, Ctrl+V and Ctrl+O are typed", "ab", {"C-q", "C-s", "C-v", "C-o"}, "abQSVO", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    type(c.typed);
    ASSERT_TRUE(showsLine(c.typed, static_cast<int>(c.typed.size())));
    press(c.keys);
    EXPECT_TRUE(showsLine(c.line, c.cursor));
    clear();
  }
  // After Ins the typing goes in before the cursor.
  type("abcd");
  press({"Left", "Left", "IC"});
  type("XY");
  EXPECT_TRUE(showsLine("abXYcd", 4));
  EXPECT_EQ(session_.bells(), 0);
}

TEST_P(Dialog, BeepKeysOnlySoundTheBell) {
  const std::vector<std::string> beepKeys = {
      "Up",  "Down", "PPage", "NPage", "BTab", "C-Home", "C-PPage", "C-NPage", "M-a", "M-5",
      "S-F1", "C-F2", "M-F3", "S-F5", "C-F12", "C-Space", "C-g", "C-l", "C-^", "C-_"};
  type("abc");
  press({"Left", "Left"});
  ASSERT_TRUE(showsLine("abc", 1));
  for (const auto& key : beepKeys) press({key});  // one at a time, so that M-a is not Alt+Up
  EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == static_cast<int>(beepKeys.size()); }))
      << session_.bells() << " bells";
  type("x");  // still in overwrite mode, the cursor still after the a
  EXPECT_TRUE(showsLine("axc", 2));
  EXPECT_EQ(session_.bells(), static_cast<int>(beepKeys.size()));
}

TEST_P(Dialog, FunctionKeysAndCtrlTAreIgnored) {
  type("abc");
  press({"Left", "Left"});
  ASSERT_TRUE(showsLine("abc", 1));
  press({"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "C-t"});
  type("x");
  EXPECT_TRUE(showsLine("axc", 2));
  EXPECT_EQ(session_.bells(), 0);
  EXPECT_EQ(session_.screen()[promptRow + 1], "");  // no label line, nothing below the line
}

TEST_P(Dialog, A255CharacterLineWrapsOverRowsAndStaysEditable) {
  std::string line;
  for (int i = 0; i < 255; ++i) line += static_cast<char>('a' + i % 26);
  // 250 characters, then a paste of 10 that would pass the limit and is refused whole.
  type(line.substr(0, 250));
  ASSERT_TRUE(shows(promptRow + 3, line.substr(228, 22), 22));
  type("0123456789");
  EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == 1; }));
  type(line.substr(250));
  // 12 + 255 cells over rows of 80: 68, 80, 80 and 27.
  ASSERT_TRUE(shows(promptRow + 3, line.substr(228), 27));
  auto rows = session_.screen();
  EXPECT_EQ(rows[promptRow], prompt + line.substr(0, 68));
  EXPECT_EQ(rows[promptRow + 1], line.substr(68, 80));
  EXPECT_EQ(rows[promptRow + 2], line.substr(148, 80));

  type("!");  // a 256th character
  EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == 2; }));
  press({"Home"});
  EXPECT_TRUE(shows(promptRow, prompt + line.substr(0, 68), 12));
  // Delete the 2nd character: everything after it moves back one cell, over the row ends.
  press({"Right", "DC"});
  std::string shorter = line.substr(0, 1) + line.substr(2);
  EXPECT_TRUE(shows(promptRow + 3, shorter.substr(228), 13, promptRow));
  EXPECT_EQ(session_.screen()[promptRow + 1], shorter.substr(68, 80));
  // Insert it again: the line is whole once more; one more is refused.
  press({"IC"});
  type(line.substr(1, 1));
  EXPECT_TRUE(shows(promptRow + 3, line.substr(228), 14, promptRow));
  type("!");
  EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == 3; }));
  press({"End"});
  EXPECT_TRUE(shows(promptRow + 3, line.substr(228), 27));
  EXPECT_EQ(session_.screen()[promptRow + 1], line.substr(68, 80));
}

TEST_P(Dialog, RejectedAnswerIsFollowedByAnEmptyLineRedoFromStartAndThePrompt) {
  type("a,b");
  press({"Enter"});
  ASSERT_TRUE(shows(promptRow + 3, prompt, 12));
  auto rows = session_.screen();
  EXPECT_EQ(rows[promptRow], prompt + "a,b");
  EXPECT_EQ(rows[promptRow + 1], "");
  EXPECT_EQ(rows[promptRow + 2], "Redo from start");
  type("x");
  EXPECT_TRUE(shows(promptRow + 3, prompt + "x", 13));
}

// Presses a key until the end prompt takes one: a key pressed during its pause is discarded.
void pressAnyKeyUntilTheEnd(TmuxSession& session, const TerminalKind& kind) {
  for (int attempt = 0; attempt < 10 && !session.finished(); ++attempt) {
    press(session, kind, {"Up"});
    session.waitFinished(std::chrono::seconds(1));
  }
}

TEST_P(Dialog, BreakAfterTypedTextWithTheCursorInTheMiddle) {
  type("abcdef");
  press({"Left", "Left", "Left"});
  ASSERT_TRUE(showsLine("abcdef", 3));
  press({"C-c"});
  ASSERT_TRUE(shows(promptRow + 1, "Hit any key to return to system", 31));
  EXPECT_EQ(session_.screen()[promptRow], prompt + "abcdef*Break*");
  EXPECT_FALSE(session_.finished());

  pressAnyKeyUntilTheEnd(session_, GetParam());
  ASSERT_TRUE(session_.finished());
  auto rows = session_.screen();
  EXPECT_EQ(rows[promptRow + 1], "Hit any key to return to system") << session_.screenDump();
  EXPECT_EQ(rows[promptRow + 2], "");
  EXPECT_EQ(session_.exitStatus(), "0\n");
  EXPECT_EQ(session_.leftOver(), "");  // the whole of the arrow's sequence was taken
  EXPECT_EQ(session_.modesAfter(), session_.modesBefore());
}

INSTANTIATE_TEST_SUITE_P(Terminals, Dialog,
                         ::testing::Values(TerminalKind{"tmux", "tmux-256color", false},
                                           TerminalKind{"xterm", "xterm-256color", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace korvane::testing

namespace korvane::testing {
namespace {

// tmux rewraps the rows it shows when its window changes width, and keeps the cursor at its
// cell; the line goes on being drawn for the new width.
TEST(Resize, TheLineFollowsANewWidth) {
  TmuxSession session;
  auto shows = [&](std::size_t row, const std::string& text, std::pair<int, int> cursor) {
    bool done = session.waitFor([&] {
      auto rows = session.screen();
      return rows.size() > row && rows[row] == text && session.cursor() == cursor;
    });
    return done ? ::testing::AssertionSuccess()
                : ::testing::AssertionFailure() << "expected row " << row << " '" << text << "'\n"
                                                << session.screenDump();
  };
  std::string line;
  for (int i = 0; i < 100; ++i) line += static_cast<char>('a' + i % 26);
  ASSERT_TRUE(shows(3, "Old file  :", {12, 3}));
  session.type(line);
  ASSERT_TRUE(shows(4, line.substr(68), {32, 4}));

  // The rewrap may push rows above into the history: find the prompt's row anew.
  session.resize(50, 24);
  std::size_t top = 0;
  ASSERT_TRUE(session.waitFor([&] {
    auto rows = session.screen();
    auto found = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("Old file"); });
    if (found == rows.end()) return false;
    top = static_cast<std::size_t>(found - rows.begin());
    return session.cursor() == std::pair{12, static_cast<int>(top) + 2};
  })) << session.screenDump();
  int row = static_cast<int>(top);
  session.type("Z");
  EXPECT_TRUE(shows(top + 2, line.substr(88) + "Z", {13, row + 2}));
  session.keys({"Home"});
  session.type("Q");
  EXPECT_TRUE(shows(top, "Old file  : Q" + line.substr(1, 37), {13, row}));
  EXPECT_EQ(session.screen()[top + 1], line.substr(38, 50));

  session.resize(30, 24);
  session.keys({"C-End"});  // from the 2nd character on: one character is left
  ASSERT_TRUE(session.waitFor([&] {
    auto rows = session.screen();
    auto found = std::find(rows.begin(), rows.end(), "Old file  : Q");
    if (found == rows.end()) return false;
    top = static_cast<std::size_t>(found - rows.begin());
    return session.cursor() == std::pair{13, static_cast<int>(top)};
  })) << session.screenDump();
  EXPECT_EQ(session.screen()[top + 1], "");
  EXPECT_EQ(session.screen()[top + 2], "");
}

}  // namespace
}  // namespace korvane::testing
