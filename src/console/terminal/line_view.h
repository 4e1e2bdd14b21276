#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "console/terminal/screen_size.h"

namespace korvane {

/// The bytes that keep a terminal showing the edited line after its prompt, which was written
/// from a row's start with the cursor left after it. A view remembers what it drew.
class LineView {
 public:
  virtual ~LineView() = default;

  /// Brings the screen to this line and cursor; `size` is the screen's now, so a resize is
  /// followed.
  virtual std::string draw(std::string_view line, std::size_t cursor, ScreenSize size) = 0;

  /// Moves the cursor after the line's last character, where a line end then leaves no empty
  /// row, whatever column the line ends in.
  virtual std::string toEnd() = 0;

  /// The prompt and the line once more from the start of the cursor's row, the screen unknown.
  virtual std::string drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) = 0;
};

/// The view for a terminal that moves its cursor, or a plain one; `prompt` precedes the line.
std::unique_ptr<LineView> makeLineView(bool movesCursor, std::string_view prompt);

}  // namespace korvane
