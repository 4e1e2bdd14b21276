#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/terminal/line_view.h"

namespace korvane {

/// The line on a terminal that takes no control sequences, written with printable bytes,
/// carriage returns, blanks and backspaces only, on the prompt's row as a window on the line.
class PlainLine : public LineView {
 public:
  explicit PlainLine(std::string_view prompt) : prompt_(prompt) {}

  std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) override;
  std::string toEnd() override;
  std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) override;

  /// The byte itself where it is printable, else ?.
  static char glyph(unsigned char byte);

 private:
  /// Lays out the room for the line at this width; the bytes that reach its first cell.
  std::string startAfterPrompt(std::size_t columns);
  /// Moves the cursor to a cell of the line's room.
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
