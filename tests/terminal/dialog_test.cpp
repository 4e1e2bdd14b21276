// The line editor as a person at a terminal meets it: keys pressed in a tmux pane, the screen
// and the cursor read back from the terminal emulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/console/key_cases.h"
#include "support/console/transcript.h"
#include "terminal/terminal_keys.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

constexpr int promptRow = 3;
constexpr std::size_t columns = 80;

bool printable(Key k) { return k >= 32 && k < 127; }

// How the line's bytes look on the screen: a control character as its letter (in reverse video,
// which the screen's text does not keep), 127 and the bytes from 128 up as ?.
std::string drawn(const std::string& line) {
  std::string cells;
  for (char c : line) {
    auto byte = static_cast<unsigned char>(c);
    cells += byte < 32 ? static_cast<char>('@' + byte) : byte < 127 ? c : '?';
  }
  return cells;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

class Dialog : public ::testing::TestWithParam<TerminalKind> {
 protected:
  Dialog() : session_(options()) {}

  void SetUp() override { ASSERT_TRUE(shows(promptRow, oldPrompt, 12)); }

  // A terminal that takes no cursor moves is written no escape sequence at all.
  void TearDown() override {
    if (GetParam().movesCursor) return;
    std::string output = session_.output();
    auto other = std::find_if(output.begin(), output.end(), [](char c) {
      return !(c >= 0x20 && c < 0x7F) && c != '\r' && c != '\n' && c != '\b' && c != '\a';
    });
    EXPECT_EQ(other, output.end()) << "byte " << int(*other) << " at " << other - output.begin();
  }

  TmuxSession::Options options() {
    TmuxSession::Options options;
    options.term = GetParam().term;
    return options;
  }

  void press(const std::vector<std::string>& names) { testing::press(session_, GetParam(), names); }
  void type(const std::string& text) { session_.type(text); }

  // Waits until `row` reads `text` and the cursor stands at `column` of `cursorRow`.
  ::testing::AssertionResult shows(int row, const std::string& text, int column,
                                   int cursorRow = -1) {
    if (cursorRow < 0) cursorRow = row;
    return testing::shows(session_, static_cast<std::size_t>(row), trimmed(text),
                          std::pair{column, cursorRow});
  }
  // The line after the prompt, over as many rows of 80 as it takes, nothing below it, and the
  // cursor at its place. Where the program may not move the cursor, the prompt's row shows a
  // part of the line that holds the cursor, in the 67 cells before the last column.
  ::testing::AssertionResult showsLine(const std::string& line, std::size_t cursor) {
    if (!GetParam().movesCursor) return showsPartOfLine(line, cursor);
    std::string cells = oldPrompt + drawn(line);
    std::vector<std::string> expected;
    for (std::size_t at = 0; at <= cells.size(); at += columns) {
      expected.push_back(trimmed(cells.substr(at, columns)));
    }
    std::size_t cell = oldPrompt.size() + cursor;
    std::pair<int, int> at{static_cast<int>(cell % columns),
                           promptRow + static_cast<int>(cell / columns)};
    const std::size_t top = promptRow;
    bool done = session_.waitFor([&] {
      auto rows = session_.screen();
      if (rows.size() <= top + expected.size()) return false;
      return std::equal(expected.begin(), expected.end(), rows.begin() + top) &&
             rows[top + expected.size()].empty() && session_.cursor() == at;
    });
    if (done) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << "expected cursor " << at.first << "," << at.second;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      failure << "\nrow " << top + i << " '" << expected[i] << "'";
    }
    return failure << "\n" << session_.screenDump();
  }

  ::testing::AssertionResult showsPartOfLine(const std::string& line, std::size_t cursor) {
    constexpr std::size_t room = columns - 1 - 12;
    std::string cells;
    for (char c : line) {
      auto byte = static_cast<unsigned char>(c);
      cells += byte >= 32 && byte < 127 ? c : '?';
    }
    bool done = session_.waitFor([&] {
      auto rows = session_.screen();
      auto [column, row] = session_.cursor();
      if (row != promptRow || column < 12 || rows.size() <= promptRow + 1) return false;
      auto inRoom = static_cast<std::size_t>(column - 12);
      if (inRoom >= room || inRoom > cursor) return false;
      std::size_t offset = cursor - inRoom;
      bool filled = offset == 0 || cells.size() + 1 - offset >= room;
      return filled && rows[promptRow] == trimmed(oldPrompt + cells.substr(offset, room)) &&
             rows[promptRow + 1].empty();
    });
    if (done) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected a part of '" << cells << "' with its " << cursor << "th cell\n"
           << session_.screenDump();
  }

  // Empties the line (Ctrl+U) between cases.
  void clear() {
    press({"C-u"});
    ASSERT_TRUE(showsLine("", 0));
  }

  // Types the printable characters as text and presses every other key as the terminal sends
  // it, taking the `spelling`th of its terminal keys where it has several.
  void pressKeys(const std::vector<Key>& keys, std::size_t spelling) {
    std::string text;
    for (Key k : keys) {
      if (printable(k)) {
        text += static_cast<char>(k);
        continue;
      }
      if (!text.empty()) type(text);
      text.clear();
      std::vector<std::string> names = terminalKeyNames(k);
      press({names[spelling % names.size()]});
      // Only a pause tells a lone Esc from the start of an Alt key: nothing more goes until the
      // Esc has emptied the line (so a case must not press it on an empty line).
      if (k == key::escape) {
        ASSERT_TRUE(showsLine("", 0));
      }
    }
    if (!text.empty()) type(text);
  }

  TmuxSession session_;
};

TEST_P(Dialog, ShowsTheBannerAndTheFirstPrompt) {
  auto rows = session_.screen();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], bannerText());
  EXPECT_EQ(rows[2], "");
  EXPECT_EQ(rows[3], oldPromptRow);
  EXPECT_EQ(session_.cursor(), (std::pair{12, 3}));
}

// Every key case that a terminal can send and that leaves the line in editing, once for each
// terminal key that gives its keys: the line drawn after the prompt, over rows where it is long,
// the cursor at its place and a bell for each beep. A marker typed afterwards shows that the keys
// were all taken, and goes where insert mode says.
TEST_P(Dialog, DrawsEveryKeyCase) {
  int bells = 0;
  for (const KeyCase& c : keyCases()) {
    if (c.outcome != EditOutcome::editing || c.inGroupsOf16) continue;
    std::size_t spellings = 1;
    bool sendable = true;
    for (Key k : c.keys) {
      if (printable(k)) continue;
      std::size_t names = terminalKeyNames(k).size();
      sendable = sendable && names > 0;
      spellings = std::max(spellings, names);
    }
    if (!sendable) continue;
    for (std::size_t spelling = 0; spelling < spellings; ++spelling) {
      SCOPED_TRACE(c.what +
                   (spelling > 0 ? " (terminal keys " + std::to_string(spelling + 1) + ")" : ""));
      clear();
      pressKeys(c.keys, spelling);
      ::testing::AssertionResult shown = showsLine(c.line, c.cursor);
      EXPECT_TRUE(shown);
      bells += c.beeps;
      EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == bells; }))
          << session_.bells() << " bells, not " << bells;
      bells = session_.bells();  // a wrong count fails its own case, not every later one
      if (!shown || c.line.size() == LineEditor::maxLength) continue;
      std::string marked = c.line;
      if (c.insertMode || c.cursor == marked.size()) {
        marked.insert(c.cursor, "#");
      } else {
        marked[c.cursor] = '#';
      }
      type("#");
      EXPECT_TRUE(showsLine(marked, c.cursor + 1));
    }
  }
  EXPECT_EQ(session_.bells(), bells);
}

// What only a terminal that takes cursor moves shows: on the others the line stays on one row.
class CursorDialog : public Dialog {};

TEST_P(CursorDialog, A255CharacterLineWrapsOverRowsAndStaysEditable) {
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
  EXPECT_EQ(rows[promptRow], oldPrompt + line.substr(0, 68));
  EXPECT_EQ(rows[promptRow + 1], line.substr(68, 80));
  EXPECT_EQ(rows[promptRow + 2], line.substr(148, 80));

  type("!");  // a 256th character
  EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == 2; }));
  press({"Home"});
  EXPECT_TRUE(shows(promptRow, oldPrompt + line.substr(0, 68), 12));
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
  ASSERT_TRUE(shows(promptRow + 3, oldPrompt, 12));
  auto rows = session_.screen();
  EXPECT_EQ(rows[promptRow], oldPrompt + "a,b");
  EXPECT_EQ(rows[promptRow + 1], "");
  EXPECT_EQ(rows[promptRow + 2], "Redo from start");
  type("x");
  EXPECT_TRUE(shows(promptRow + 3, oldPrompt + "x", 13));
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
  EXPECT_EQ(session_.screen()[promptRow], oldPrompt + "abcdef*Break*");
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

// ESC and a key at once is one Alt chord: with a letter or a digit it beeps, ESC Tab is the
// Linux console's Shift+Tab and beeps too, and Alt with any other key is ignored. A marker typed
// in insert mode after each shows that the line, the cursor and insert mode stayed as they were.
TEST_P(Dialog, AltChordsBeepOrAreIgnored) {
  type("abc");
  press({"Left", "IC"});
  ASSERT_TRUE(showsLine("abc", 2));
  // clang-format off
  const struct {
    const char* what;
    std::string bytes;
    int beeps;
  } chords[] = {
      {"Alt+Enter", "\x1b\r", 0},           {"Alt+Backspace", "\x1b\x7f", 0},
      {"Alt+Ctrl+H", "\x1b\x08", 0},        {"Alt+Esc", "\x1b\x1b", 0},
      {"Alt+.", "\x1b.", 0},                 {"Alt+Ctrl+U", "\x1b\x15", 0},
      {"Alt+Left (rxvt)", "\x1b\x1b[D", 0}, {"Alt+Home (xterm)", "\x1b[1;3H", 0},
      {"Alt+e acute", "\x1b\xc3\xa9", 0},  {"Alt+a", "\x1b" "a", 1},
      {"Alt+7", "\x1b" "7", 1},             {"Shift+Tab (Linux console)", "\x1b\t", 1},
  };
  // clang-format on
  int bells = 0;
  for (const auto& chord : chords) {
    SCOPED_TRACE(chord.what);
    session_.bytes(chord.bytes);
    bells += chord.beeps;
    EXPECT_TRUE(session_.waitFor([&] { return session_.bells() == bells; }))
        << session_.bells() << " bells, not " << bells;
    bells = session_.bells();
    type("#");
    EXPECT_TRUE(showsLine("ab#c", 3));
    press({"BSpace"});
    ASSERT_TRUE(showsLine("abc", 2));
  }
  EXPECT_EQ(session_.bells(), bells);
}

// Each terminal once: tmux's own, an xterm with its key bytes, and one that takes no cursor moves.
INSTANTIATE_TEST_SUITE_P(Terminals, Dialog,
                         ::testing::Values(TerminalKind{TmuxSession::tmuxTerm},
                                           TerminalKind{"xterm-256color", true},
                                           TerminalKind{"dumb", false, false}),
                         [](const auto& test) { return testName(test.param); });
INSTANTIATE_TEST_SUITE_P(Terminals, CursorDialog,
                         ::testing::Values(TerminalKind{TmuxSession::tmuxTerm},
                                           TerminalKind{"xterm-256color", true}),
                         [](const auto& test) { return testName(test.param); });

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
  ASSERT_TRUE(shows(3, oldPromptRow, {12, 3}));
  session.type(line);
  ASSERT_TRUE(shows(4, line.substr(68), {32, 4}));

  // The rewrap may push rows above into the history: find the prompt's row anew.
  session.resize(50, 24);
  std::size_t top = 0;
  ASSERT_TRUE(session.waitFor([&] {
    auto rows = session.screen();
    auto found = std::find_if(rows.begin(), rows.end(),
                              [](const std::string& row) { return row.starts_with(oldPromptRow); });
    if (found == rows.end()) return false;
    top = static_cast<std::size_t>(found - rows.begin());
    return session.cursor() == std::pair{12, static_cast<int>(top) + 2};
  })) << session.screenDump();
  int row = static_cast<int>(top);
  session.type("Z");
  EXPECT_TRUE(shows(top + 2, line.substr(88) + "Z", {13, row + 2}));
  session.keys({"Home"});
  session.type("Q");
  EXPECT_TRUE(shows(top, oldPrompt + "Q" + line.substr(1, 37), {13, row}));
  EXPECT_EQ(session.screen()[top + 1], line.substr(38, 50));

  session.resize(30, 24);
  session.keys({"C-End"});  // from the 2nd character on: one character is left
  ASSERT_TRUE(session.waitFor([&] {
    auto rows = session.screen();
    auto found = std::find(rows.begin(), rows.end(), oldPrompt + "Q");
    if (found == rows.end()) return false;
    top = static_cast<std::size_t>(found - rows.begin());
    return session.cursor() == std::pair{13, static_cast<int>(top)};
  })) << session.screenDump();
  EXPECT_EQ(session.screen()[top + 1], "");
  EXPECT_EQ(session.screen()[top + 2], "");
}

}  // namespace
}  // namespace korvane::testing
