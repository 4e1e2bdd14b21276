#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "console/terminal/screen_size.h"

namespace korvane {

// Keeps a terminal showing the line being edited after its prompt, with the cursor where the
// next character goes. It remembers what it drew and turns each new state of the line into the
// bytes that bring the screen there. The prompt has been written when the view starts, from the
// start of a row, with the cursor left after it.
class LineView {
 public:
  virtual ~LineView() = default;

  // The size is the screen's at this draw, so that a window resized during the edit is followed.
  virtual std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) = 0;

  // Moves the cursor after the last character of the line, where a line end or a following
  // text belongs: a line end then leaves no empty row, whatever column the line ends in.
  virtual std::string toEnd() = 0;

  // The prompt and the line once more, from the start of the row the cursor is on, as if
  // nothing had been drawn: what the screen shows is not known.
  virtual std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) = 0;
};

// The view for a terminal that takes cursor moves, or for one that takes only printable bytes,
// carriage returns, blanks and backspaces. `prompt` is the text before the line on its screen.
std::unique_ptr<LineView> makeLineView(bool movesCursor, std::string_view prompt);

}  // namespace korvane
