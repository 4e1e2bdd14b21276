#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "console/terminal/line_view.h"

namespace korvane {

/// The line on a terminal that takes cursor moves, over as many rows as it wraps onto; a draw
/// rewrites the line from its first changed byte on.
class ScreenLine : public LineView {
 public:
  explicit ScreenLine(std::string_view prompt) : prompt_(prompt) {}

  std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) override;
  std::string toEnd() override;
  std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) override;

  /// The bytes that draw one byte of the line in exactly one cell.
  static std::string glyph(unsigned char byte);

 private:
  // Positions are cells counted from the start of the prompt's row, so that a cell's row and
  // column follow from the width.
  std::size_t cellOf(std::size_t index) const { return prompt_.size() + index; }
  std::size_t rowOf(std::size_t cell) const { return cell / size_.columns; }
  /// The highest row still on the screen.
  std::size_t top() const { return topFor(bottom_); }
  std::size_t topFor(std::size_t bottom) const;
  /// The first byte of the line on a row still on the screen.
  std::size_t firstReachableIndex() const;
  std::string cellText(std::size_t cell) const;

  /// Takes the cursor as the prompt left it, before anything is drawn.
  void startAfterPrompt();
  /// The prompt and the line from the start of the cursor's row, which becomes the prompt's.
  std::string redrawFromRowStart(std::string_view line, std::size_t cursor);
  /// Moves the cursor before the line's byte `cursor`, bringing the line back where it must.
  std::string showCursorAt(std::size_t cursor);
  /// The line drawn anew from the top row down, with its row `row` on the top row.
  std::string redrawWithRowOnTop(std::size_t row);
  /// Moves the cursor to a cell on the screen or on the row just below the lowest.
  std::string moveCursorToCell(std::size_t cell);
  std::string moveBetween(std::size_t from, std::size_t to) const;  // cells of rows on screen
  /// Writes the cells from `cell`, where the cursor stands, to the end of the line.
  std::string writeFrom(std::size_t cell);

  std::string prompt_;
  ScreenSize size_{0, 0};  // no columns until the first draw
  std::string shown_;      // the line as it stands on the screen
  std::size_t at_ = 0;     // the cell where the terminal's cursor stands
  // The last write ended in the last column: the terminal holds its cursor there until the next
  // character, which then goes to the next row.
  bool pendingWrap_ = false;
  std::size_t bottom_ = 0;  // the lowest row the cursor has been on; the screen ends there
};

}  // namespace korvane
