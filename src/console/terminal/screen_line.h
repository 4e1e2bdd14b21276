#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Keeps the screen showing the line being edited, after the prompt, with the cursor at its
// place, also when the line wraps over several rows. It remembers what it drew and turns each
// new state of the line into the bytes that bring the screen there: typing at the end writes
// only the typed characters, an edit in the middle rewrites the line from the edit on.
//
// Every byte takes exactly one cell: a byte that has no one-cell picture (a control character,
// 127, or any byte from 0x80 up, which a UTF-8 terminal would join with its neighbours) is drawn
// as a stand-in in reverse video: the control character's letter (Ctrl+A as a reverse A), or ?.
//
// Positions are counted in cells from the start of the prompt's row, so the cursor's row and
// column follow from the screen width, which the caller gives at each draw. After a change of
// width the whole line is drawn again; the terminal is taken to have rewrapped the rows it
// already shows, as tmux, VTE and others do.
class ScreenLine {
 public:
  // The line starts after a prompt of `startColumn` cells written from the start of a row.
  explicit ScreenLine(std::size_t startColumn);

  std::string draw(std::string_view line, std::size_t cursor, std::size_t columns);

  // Moves the cursor after the last character of the line.
  std::string toEnd() { return moveTo(shown_.size()); }

  // The bytes that draw one byte of the line in one cell.
  static std::string glyph(unsigned char byte);

 private:
  std::size_t cell(std::size_t index) const { return startColumn_ + index; }
  std::string moveTo(std::size_t index);
  std::string moveBetween(std::size_t from, std::size_t to);  // cells, both rows shown
  std::string write(std::string_view line, std::size_t from);

  std::size_t startColumn_;
  std::size_t columns_ = 0;  // 0 until the first draw
  std::string shown_;        // the line as it stands on the screen
  std::size_t cursor_ = 0;   // the index in the line where the terminal's cursor stands
  // The last write ended in the last column: the terminal holds its cursor there until the next
  // character, which then goes to the next row. The cursor counts as being on the next row.
  bool pendingWrap_ = false;
};

}  // namespace korvane
