#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/terminal/line_view.h"

namespace korvane {

// The line on a terminal that takes no control sequences (a dumb terminal, a session recorded
// as text): only printable bytes, carriage returns, blanks and backspaces are written. The line
// stays on the prompt's row; where it is longer than the room there, the row shows the part of
// it that holds the cursor, moved along as little as it must. Nothing is written in the row's
// last column, whose wrap differs between terminals, so the cursor goes left with backspaces and
// right by writing again what it passes over; a change is written from where it starts, with
// blanks where the old text was longer.
//
// Every byte that has no one-cell picture is shown as ?. After a change of width the prompt and
// the line go on a row of their own: the terminal may have rewrapped the old one.
class PlainLine : public LineView {
 public:
  explicit PlainLine(std::string_view prompt) : prompt_(prompt) {}

  std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) override;
  std::string toEnd() override;
  std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) override;

  static char glyph(unsigned char byte);

 private:
  std::string startAfterPrompt(std::size_t columns);
  std::string moveTo(std::size_t cell);

  std::string prompt_;
  std::size_t columns_ = 0;  // 0 until the first draw
  std::size_t room_ = 0;     // cells for the line on its row
  std::size_t offset_ = 0;   // the index of the first byte shown
  std::string line_;         // the line as last drawn
  std::string shown_;        // the cells the row shows for the line
  std::size_t at_ = 0;       // the cell of the line's room where the cursor stands
};

}  // namespace korvane
