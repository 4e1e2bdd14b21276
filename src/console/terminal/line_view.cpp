/*
 * Picks the line's view from one flag; the caller owns the result and uses it through LineView
 * alone.
 */
#include "console/terminal/line_view.h"

#include "console/terminal/plain_line.h"
#include "console/terminal/screen_line.h"

namespace korvane {

std::unique_ptr<LineView> makeLineView(bool movesCursor, std::string_view prompt) {
  if (movesCursor) return std::make_unique<ScreenLine>(prompt);
  return std::make_unique<PlainLine>(prompt);
}

}  // namespace korvane
