#include "console/terminal/plain_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "console/line_editor.h"
#include "console/terminal/terminal_model.h"

namespace korvane {
namespace {

using testing::TerminalModel;

TEST(PlainLine, WritesOnlyPrintableBytesBlanksAndBackspaces) {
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
      {"the cursor goes left with backspaces, right by writing again", 80,
       {{"abcd", 4, "abcd"}, {"abcd", 1, "\b\b\b"}, {"abcd", 3, "bc"}}},
      {"an edit rewrites from the edit on, blanks where the line was longer", 80,
       {{"abcd", 4, "abcd"}, {"abd", 2, "\b\bd \b\b"}, {"", 0, "\b\b   \b\b\b"}}},
      {"bytes without a picture of one cell are ?", 80,
       {{"a\x01\xe9\x7f", 4, "a???"}}},
      // 3 cells of prompt, 4 for the line: the last column is never written.
      {"a line longer than the room shows the part that holds the cursor", 8,
       {{"abcd", 4, "bcd"}, {"abcd", 0, "\b\b\babcd\b\b\b\b"}, {"abcd", 4, "bcd \b"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    PlainLine view("P: ");
    for (const auto& step : c.steps) {
      EXPECT_EQ(view.draw(step.line, step.cursor, {c.columns, 24}), step.bytes)
          << c.name << ": " << step.line << " at " << step.cursor;
    }
  }
}

// A random run of edits on rows of every width: after each, the row shows the prompt and a part
// of the line that holds the cursor, with the cursor at its place, and never anything in the
// last column; no escape sequence is ever written.
TEST(PlainLine, KeepsTheRowShowingThePartOfTheLineThatHoldsTheCursor) {
  std::mt19937 random(7);
  for (std::size_t columns : {2u, 5u, 12u, 13u, 14u, 80u}) {
    for (std::string prompt : {"", "ab", "Old file  : "}) {
      SCOPED_TRACE("width " + std::to_string(columns) + ", prompt '" + prompt + "'");
      TerminalModel terminal(columns, 40);
      terminal.write(prompt);
      PlainLine view(prompt);
      LineEditor editor;
      // The room for the line: after the prompt on its row, or a row of its own.
      std::size_t used = prompt.size() % columns;
      if (used + 1 >= columns) used = 0;
      std::size_t room = std::max<std::size_t>(columns - 1 - used, 1);
      std::string before = used > 0 ? prompt.substr(prompt.size() - used) : "";
      for (int step = 0; step < 300; ++step) {
        testing::editAtRandom(editor, random, 20);
        terminal.write(view.draw(editor.line(), editor.cursor(), {columns, 24}));
        ASSERT_EQ(terminal.escapes(), 0);
        std::string cells;
        for (char c : editor.line()) cells += PlainLine::glyph(static_cast<unsigned char>(c));
        auto [row, column] = terminal.cursor();
        ASSERT_FALSE(terminal.pending());
        ASSERT_GE(column, used);
        std::size_t offset = editor.cursor() - (column - used);
        ASSERT_LT(column - used, room) << "step " << step;
        std::string shown = before + cells.substr(offset, room);
        shown.erase(shown.find_last_not_of(' ') + 1);
        ASSERT_EQ(terminal.text()[row], shown) << "step " << step;
        // The room is filled as far as the line allows.
        ASSERT_TRUE(offset == 0 || cells.size() - offset + 1 >= room) << "step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace korvane
