#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/terminal/line_view.h"

namespace korvane {

// The line on a terminal that takes cursor moves, over as many rows as it wraps onto: typing at
// the end writes only the typed characters, an edit in the middle rewrites the line from the
// edit on. When the line ends exactly at a row's end, the cursor is taken on to the start of the
// next row, where the next character goes.
//
// Every byte takes exactly one cell: a byte that has no one-cell picture (a control character,
// 127, or any byte from 0x80 up, which a UTF-8 terminal would join with its neighbours) is drawn
// as a stand-in in reverse video: the control character's letter (Ctrl+A as a reverse A), or ?.
//
// Positions are cells counted from the start of the prompt's row, so that a cell's row and
// column follow from the width. The cursor is only ever moved relative to where it is (the
// screen may scroll under the line), and the rows that can still be reached are known: the
// lowest row the cursor has been on and the rows above it as far as the window is high. Rows
// above those have scrolled off the top: a change there is not drawn, and a cursor there is
// shown in its column on the top row. When the line's last row goes above the top row (the line
// got shorter), or the cursor's row would be on the screen together with the line's last row,
// the line is drawn anew from the top row down, as much of it as fits, ending with its last row.
//
// After a change of the window's size, the terminal is taken to have rewrapped the rows it
// shows, as tmux, VTE and others do, keeping the cursor at its character: the view goes up to
// the prompt's row, or as far up as the terminal lets it, and draws the prompt and the line
// anew from there, erasing below, so that nothing of the old rows is left.
class ScreenLine : public LineView {
 public:
  explicit ScreenLine(std::string_view prompt) : prompt_(prompt) {}

  std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) override;
  std::string toEnd() override;
  std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) override;

  // The bytes that draw one byte of the line in one cell.
  static std::string glyph(unsigned char byte);

 private:
  std::size_t cellOf(std::size_t index) const { return prompt_.size() + index; }
  std::size_t rowOf(std::size_t cell) const { return cell / size_.columns; }
  std::size_t top() const { return topFor(bottom_); }
  std::size_t topFor(std::size_t bottom) const;
  std::size_t firstReachableIndex() const;
  std::string cellText(std::size_t cell) const;

  void startAfterPrompt();
  std::string redrawFromRowStart(std::string_view line, std::size_t cursor);
  std::string showCursorAt(std::size_t cursor);
  std::string redrawWithRowOnTop(std::size_t row);
  std::string moveCursorToCell(std::size_t cell);
  std::string moveBetween(std::size_t from, std::size_t to) const;  // cells of rows on screen
  std::string writeFrom(std::size_t cell);

  std::string prompt_;
  ScreenSize size_{0, 0};  // no columns until the first draw
  std::string shown_;      // the line as it stands on the screen
  std::size_t at_ = 0;     // the cell where the terminal's cursor stands
  // The last write ended in the last column: the terminal holds its cursor there until the next
  // character, which then goes to the next row.
  bool pendingWrap_ = false;
  std::size_t bottom_ = 0;  // the lowest row the cursor has been on
};

}  // namespace korvane
