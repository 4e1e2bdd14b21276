#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/line_editor.h"

namespace korvane::testing {

// A small terminal that does what xterm does with the bytes the line views write, so that tests
// can check the screen that results rather than the bytes: a window of `rows` rows that scrolls
// at its foot (what scrolls off the top is gone), a pending wrap in the last column, cursor
// moves that stop at the window's edges.
class TerminalModel {
 public:
  TerminalModel(std::size_t columns, std::size_t rows)
      : columns_(columns), cells_(rows, Row(columns)) {}

  void write(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      char c = bytes[i];
      if (c == '\x1b') {
        ++escapes_;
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
      } else if (c == '\n') {
        lineFeed();
      } else if (c == '\b') {
        ASSERT_FALSE(pending_) << "a backspace from a pending wrap differs between terminals";
        if (column_ > 0) --column_;
      } else if (c >= 0x20 && c < 0x7F) {
        if (pending_) {
          column_ = 0;
          lineFeed();
        }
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

  // The cell where the cursor is shown, as {row, column}, and whether a wrap is pending there.
  std::pair<std::size_t, std::size_t> cursor() const { return {row_, column_}; }
  bool pending() const { return pending_; }
  int escapes() const { return escapes_; }

  // Every row as text, a reverse-video cell in brackets, blanks at the end removed.
  std::vector<std::string> text() const {
    std::vector<std::string> rows;
    for (const auto& row : cells_) {
      std::string text;
      for (const auto& cell : row)
        text += cell.reverse ? std::string{'[', cell.c, ']'} : std::string{cell.c};
      text.erase(text.find_last_not_of(' ') + 1);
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

  void lineFeed() {
    pending_ = false;
    if (row_ + 1 < cells_.size()) {
      ++row_;
      return;
    }
    cells_.erase(cells_.begin());
    cells_.push_back(Row(columns_));
  }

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
  int escapes_ = 0;
};

// One random edit of the line: an editing key, or now and then a paste of `paste` letters.
inline void editAtRandom(LineEditor& editor, std::mt19937& random, int paste) {
  // clang-format off
  static const Key keys[] = {
      'a', 'b', 'x', ' ', '\x01', 0xE9, key::left, key::left, key::left, key::right, key::home,
      key::end, key::del, key::backspace, key::backspace, key::insert, key::tab, key::ctrlEnd,
      key::ctrlLeft, key::ctrlRight, key::escape};
  // clang-format on
  if (random() % 8 == 0) {
    for (int i = 0; i < paste; ++i) editor.feed('A' + i % 26);
  } else {
    editor.feed(keys[random() % std::size(keys)]);
  }
  editor.endGroup();
}

}  // namespace korvane::testing
