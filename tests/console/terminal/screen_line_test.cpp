#include "console/terminal/screen_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/terminal/escape_sequences.h"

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
      {"the end at the last column leaves the wrap pending, and a move starts from the row's start", 5,
       {{"ab", 2, "ab"}, {"ab", 0, "\r" + cursorForward(3)}, {"ab", 2, cursorForward(1) + "b"},
        {"abc", 3, "c"}}},
      {"a shorter line that ends at the start of a row", 5,
       {{"abcd", 4, "abcd"}, {"ab", 2, "\r" + eraseBelow}}},
      {"bytes without a picture of one cell take one reverse-video cell", 80,
       {{"a\x01\xe9", 3, "a\x1b[7mA\x1b[m\x1b[7m?\x1b[m"}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    ScreenLine screen(3);
    for (const auto& step : c.steps) {
      EXPECT_EQ(screen.draw(step.line, step.cursor, c.columns), step.bytes)
          << c.name << ": " << step.line << " at " << step.cursor;
    }
  }
  ScreenLine resized(3);
  resized.draw("abcdef", 6, 80);
  EXPECT_EQ(resized.draw("abcdef", 6, 4), cursorUp(2) + cursorForward(2) + eraseBelow + "abcdef");
  EXPECT_EQ(resized.draw("abcdef", 2, 4), cursorUp(1));
}

// A small terminal that does what xterm does with the bytes ScreenLine writes, to check the
// screen that results rather than the bytes.
class Terminal {
 public:
  Terminal(std::size_t columns, std::size_t rows) : columns_(columns), cells_(rows, Row(columns)) {}

  void write(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      char c = bytes[i];
      if (c == '\x1b') {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[');
        std::size_t end = bytes.find_first_of("ABCDJm", i + 2);
        ASSERT_NE(end, std::string_view::npos);
        std::string number(bytes.substr(i + 2, end - i - 2));
        control(bytes[end], number.empty() ? 0 : std::stoul(number));
        i = end;
      } else if (c == '\r') {
        column_ = 0;
        pending_ = false;
      } else if (c >= 0x20 && c < 0x7F) {
        if (pending_) {
          column_ = 0;
          ++row_;
          pending_ = false;
        }
        ASSERT_LT(row_, cells_.size()) << "the line ran off the screen";
        cells_[row_][column_] = {c, reverse_};
        if (column_ + 1 == columns_) {
          pending_ = true;
        } else {
          ++column_;
        }
      } else {
        FAIL() << "unexpected byte " << int(c);
      }
    }
  }

  // The cell where the next character goes.
  std::pair<std::size_t, std::size_t> cursor() const {
    return pending_ ? std::pair{row_ + 1, std::size_t{0}} : std::pair{row_, column_};
  }

  // Every row as text, a reverse-video cell in brackets.
  std::vector<std::string> text() const {
    std::vector<std::string> rows;
    for (const auto& row : cells_) {
      std::string text;
      for (const auto& cell : row)
        text += cell.reverse ? std::string{'[', cell.c, ']'} : std::string{cell.c};
      rows.push_back(text);
    }
    return rows;
  }

 private:
  struct Cell {
    char c = ' ';
    bool reverse = false;
  };
  using Row = std::vector<Cell>;

  void control(char final, std::size_t n) {
    std::size_t count = std::max<std::size_t>(n, 1);
    switch (final) {
      case 'A': row_ -= std::min(row_, count); break;
      case 'B': row_ = std::min(row_ + count, cells_.size() - 1); break;
      case 'C': column_ = std::min(column_ + count, columns_ - 1); break;
      case 'D': column_ -= std::min(column_, count); break;
      case 'J':
        for (std::size_t c = column_; c < columns_; ++c) cells_[row_][c] = {};
        for (std::size_t r = row_ + 1; r < cells_.size(); ++r) cells_[r] = Row(columns_);
        break;
      case 'm': reverse_ = n == 7; break;
    }
    if (final != 'm') pending_ = false;
  }

  std::size_t columns_;
  std::vector<Row> cells_;
  std::size_t row_ = 0;
  std::size_t column_ = 0;
  bool pending_ = false;
  bool reverse_ = false;
};

// What the screen must show: the prompt, then the line, from the top row on.
std::vector<std::string> expectedText(std::string_view prompt, std::string_view line,
                                      std::size_t columns, std::size_t rows) {
  std::string cells(prompt);
  for (char c : line) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      cells += c;
    } else {
      cells += '\x01';  // one reverse cell, written out below
    }
  }
  std::vector<std::string> text(rows, std::string(columns, ' '));
  std::size_t lineAt = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) text[i / columns][i % columns] = cells[i];
  // Put the stand-ins in: a control character's letter, otherwise ?.
  std::vector<std::string> out;
  for (std::size_t r = 0; r < rows; ++r) {
    std::string row;
    for (std::size_t c = 0; c < columns; ++c) {
      std::size_t i = r * columns + c;
      if (i >= prompt.size() && i < cells.size() && cells[i] == '\x01') {
        lineAt = i - prompt.size();
        auto byte = static_cast<unsigned char>(line[lineAt]);
        row += std::string{'[', byte < 0x20 ? static_cast<char>('@' + byte) : '?', ']'};
      } else {
        row += text[r][c];
      }
    }
    out.push_back(row);
  }
  return out;
}

TEST(ScreenLine, KeepsTheScreenShowingTheLineWhateverTheEdits) {
  const Key keys[] = {'a',
                      'b',
                      'x',
                      ' ',
                      '\x01',
                      0xE9,
                      key::left,
                      key::left,
                      key::right,
                      key::home,
                      key::end,
                      key::del,
                      key::backspace,
                      key::insert,
                      key::tab,
                      key::ctrlEnd,
                      key::ctrlLeft,
                      key::ctrlRight,
                      key::escape};
  std::mt19937 random(4);
  for (std::size_t columns : {1u, 3u, 5u, 12u, 13u, 80u}) {
    for (std::string prompt : {"", "ab", "Old file  : "}) {
      const std::size_t rows = (prompt.size() + LineEditor::maxLength) / columns + 3;
      Terminal terminal(columns, rows);
      terminal.write(prompt);
      ScreenLine screen(prompt.size());
      LineEditor editor;
      for (int step = 0; step < 400; ++step) {
        Key key = keys[random() % std::size(keys)];
        editor.feed(key);
        editor.endGroup();
        terminal.write(screen.draw(editor.line(), editor.cursor(), columns));
        ASSERT_EQ(terminal.text(), expectedText(prompt, editor.line(), columns, rows))
            << "width " << columns << ", prompt '" << prompt << "', step " << step;
        std::size_t at = prompt.size() + editor.cursor();
        ASSERT_EQ(terminal.cursor(), (std::pair{at / columns, at % columns}))
            << "width " << columns << ", prompt '" << prompt << "', step " << step;
      }
      terminal.write(screen.toEnd());
      std::size_t end = prompt.size() + editor.line().size();
      EXPECT_EQ(terminal.cursor(), (std::pair{end / columns, end % columns}));
    }
  }
}

}  // namespace
}  // namespace korvane
