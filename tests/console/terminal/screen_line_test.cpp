#include "console/terminal/screen_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/terminal/escape_sequences.h"
#include "console/terminal/terminal_model.h"

namespace korvane {
namespace {

using escape::cursorBack;
using escape::cursorDown;
using escape::cursorForward;
using escape::cursorUp;
const std::string eraseBelow(escape::eraseBelow);

TEST(ScreenLine, WritesWhatChangedAndPutsTheCursorBack) {
  struct Step {
    std::string_view line;
    std::size_t cursor;
    std::string bytes;
  };
  // clang-format off
  struct Case {
    const char* name;
    std::size_t columns;
    std::vector<Step> steps;
  } cases[] = {
      {"typing at the end writes only the typed characters", 80,
       {{"a", 1, "a"}, {"abc", 3, "bc"}, {"abc", 3, ""}}},
      {"an edit in the middle rewrites from the edit on", 80,
       {{"abcd", 4, "abcd"}, {"abcd", 1, cursorBack(3)}, {"aXcd", 2, "Xcd" + cursorBack(2)}}},
      {"a shorter line is erased below before the rest is written", 80,
       {{"abcd", 4, "abcd"}, {"abd", 2, cursorBack(2) + eraseBelow + "d" + cursorBack(1)},
        {"", 0, cursorBack(2) + eraseBelow}}},
      {"a move to the first column is a carriage return", 5,
       {{"abcdefgh", 8, "abcdefgh"}, {"abcdefgh", 2, cursorUp(1) + "\r"}}},
      // The prompt takes 3 cells of the 5: the line's 2nd character ends the first row.
      {"the end at the last column takes the cursor on to the next row", 5,
       {{"ab", 2, "ab\r\n"}, {"ab", 0, cursorUp(1) + cursorForward(3)}, {"ab", 2, cursorDown(1) + "\r"},
        {"abc", 3, "c"}}},
      {"a shorter line that ends at the start of a row", 5,
       {{"abcd", 4, "abcd"}, {"ab", 2, "\r" + eraseBelow}}},
      {"bytes without a picture of one cell take one reverse-video cell", 80,
       {{"a\x01\xe9", 3, "a\x1b[7mA\x1b[m\x1b[7m?\x1b[m"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    ScreenLine screen("P: ");
    for (const auto& step : c.steps) {
      EXPECT_EQ(screen.draw(step.line, step.cursor, {c.columns, 0}), step.bytes)
          << c.name << ": " << step.line << " at " << step.cursor;
    }
  }
}

// After a change of size the cursor goes up as many rows as the rewrapped line puts it below the
// prompt's row, and the prompt and the line are drawn anew from the start of that row.
TEST(ScreenLine, DrawsAllAnewAfterAResize) {
  ScreenLine screen("P: ");
  screen.draw("abcdef", 6, {80, 24});
  EXPECT_EQ(screen.draw("abcdef", 6, {4, 24}), cursorUp(2) + "\r" + eraseBelow + "P: abcdef");
  EXPECT_EQ(screen.draw("abcdef", 2, {4, 24}), cursorUp(1));
  EXPECT_EQ(screen.draw("abcdef", 2, {4, 3}),
            cursorUp(1) + "\r" + eraseBelow + "P: abcdef" + cursorUp(1));
}

using testing::TerminalModel;

const std::vector<std::string> banner{"x", "", "y"};

// The prompt and the line as the screen's rows show them, wrapped at the width.
std::vector<std::string> layout(const std::string& prompt, std::string_view line,
                                std::size_t columns) {
  std::vector<std::string> cells;
  for (char c : prompt) cells.emplace_back(1, c);
  for (char c : line) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      cells.emplace_back(1, c);
    } else {
      cells.push_back(std::string{'[', byte < 0x20 ? static_cast<char>('@' + byte) : '?', ']'});
    }
  }
  std::vector<std::string> rows(std::max<std::size_t>((cells.size() + columns - 1) / columns, 1));
  for (std::size_t i = 0; i < cells.size(); ++i) rows[i / columns] += cells[i];
  for (auto& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  return rows;
}

// The window shows a run of the rows that the banner, the prompt and the line make, from the
// line's row `k` on, with nothing below the line; the line's last row is among them. The cursor
// stands where the next character goes, or, when that row has scrolled off the top, in its
// column on the top row.
::testing::AssertionResult showsLine(const TerminalModel& terminal, const std::string& prompt,
                                     std::string_view line, std::size_t cursor,
                                     std::size_t columns) {
  std::vector<std::string> screen = terminal.text();
  std::vector<std::string> rows = layout(prompt, line, columns);
  const auto height = static_cast<long>(screen.size());
  const auto last = static_cast<long>(rows.size()) - 1;
  const auto cell = prompt.size() + cursor;
  const auto cursorRow = static_cast<long>(cell / columns);
  for (long k = -static_cast<long>(banner.size()); k <= last; ++k) {
    bool same = std::max(last, cursorRow) - k < height;
    for (long y = 0; same && y < height; ++y) {
      long r = k + y;
      std::string expected = r < 0       ? banner[static_cast<std::size_t>(r + 3)]
                             : r <= last ? rows[static_cast<std::size_t>(r)]
                                         : "";
      same = screen[static_cast<std::size_t>(y)] == expected;
    }
    if (!same) continue;
    auto row = static_cast<std::size_t>(std::max(cursorRow - k, 0l));
    if (terminal.cursor() == std::pair{row, cell % columns} && !terminal.pending())
      return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure()
                 << "cursor " << terminal.cursor().first << "," << terminal.cursor().second << "\n";
  for (const auto& row : screen) failure << "|" << row << "|\n";
  failure << "expected, cursor " << cell / columns << "," << cell % columns << ":\n";
  for (const auto& row : rows) failure << "|" << row << "|\n";
  return failure;
}

// A random run of edits, pastes of 40 among them, on windows of every shape: after each, the
// window shows the line as far as it is on it, with the cursor at its place; and after the end
// of the line has been gone to, a line end leaves no empty row.
TEST(ScreenLine, KeepsTheWindowShowingTheLineWhateverTheEdits) {
  std::mt19937 random(4);
  for (std::size_t columns : {1u, 3u, 5u, 12u, 13u, 80u}) {
    for (std::string prompt : {"", "ab", "Old file  : "}) {
      for (std::size_t height : {0u, 2u, 3u, 5u, 24u}) {
        SCOPED_TRACE("width " + std::to_string(columns) + ", height " + std::to_string(height) +
                     ", prompt '" + prompt + "'");
        // No height: the window holds the whole line.
        std::size_t rows =
            height > 0 ? height : banner.size() + (prompt.size() + 256) / columns + 2;
        TerminalModel terminal(columns, rows);
        for (const auto& row : banner) terminal.write(row + "\r\n");
        terminal.write(prompt);
        ScreenLine screen(prompt);
        LineEditor editor;
        for (int step = 0; step < 300; ++step) {
          testing::editAtRandom(editor, random, 40);
          std::string bytes = screen.draw(editor.line(), editor.cursor(), {columns, height});
          terminal.write(bytes);
          ASSERT_TRUE(showsLine(terminal, prompt, editor.line(), editor.cursor(), columns))
              << "step " << step << ": " << ::testing::PrintToString(bytes);
        }
        terminal.write(screen.toEnd());
        terminal.write("\r\n");
        auto [row, column] = terminal.cursor();
        EXPECT_EQ(column, 0u);
        if (rows > 1) {
          ASSERT_GE(row, 1u);
          EXPECT_EQ(terminal.text()[row - 1], layout(prompt, editor.line(), columns).back());
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvane
