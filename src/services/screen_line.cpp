/*
 * Redraws an edited line by comparing it with what was drawn before and sending only the part from
 * the first difference on. shown_ and cursor_ mirror the screen, so the returned bytes must be
 * written in full and in order.
 */
#include "services/screen_line.h"

#include <algorithm>

namespace korvane {

ScreenLine::ScreenLine(std::size_t startColumn, std::size_t columns)
    : startColumn_(startColumn), columns_(columns) {}

std::string ScreenLine::moveTo(std::size_t position) {
  std::string out;
  if (position < cursor_) {
    out.append(cursor_ - position, '\b');
  } else {
    // Printing the characters already there again moves the cursor right without changing the
    // screen. The position must not lie beyond the end of shown_.
    out.append(shown_, cursor_, position - cursor_);
  }
  cursor_ = position;
  return out;
}

std::string ScreenLine::draw(std::string_view line, std::size_t cursor) {
  std::size_t same = 0;
  while (same < line.size() && same < shown_.size() && line[same] == shown_[same]) ++same;
  std::string out;
  if (same < line.size() || same < shown_.size()) {
    out += moveTo(same);
    out.append(line.substr(same));
    // A shorter line leaves old characters behind, which blanks cover. From "abcd" with the cursor
    // at 4 to "abd": two backspaces, "d", one blank, then one backspace to column 3.
    std::size_t blanks = shown_.size() > line.size() ? shown_.size() - line.size() : 0;
    out.append(blanks, ' ');
    cursor_ = line.size() + blanks;
    shown_ = std::string(line) + std::string(blanks, ' ');
    out += moveTo(line.size());
    // The blanks are dropped only now, after the cursor has moved back over them, so that toEnd()
    // stops at the line's real end.
    shown_.resize(line.size());
  }
  out += moveTo(cursor);
  return out;
}

std::string ScreenLine::toEnd() { return moveTo(shown_.size()); }

}  // namespace korvane
