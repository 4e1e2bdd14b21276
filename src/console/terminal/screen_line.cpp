#include "console/terminal/screen_line.h"

#include <algorithm>

#include "console/terminal/escape_sequences.h"

namespace korvane {

// A byte with no one-cell picture (a control character, 127, or a byte from 0x80 up, which a
// UTF-8 terminal would join with its neighbours) stands in reverse video as the control
// character's letter (Ctrl+A as A), or as ?: every byte keeps exactly one cell.
std::string ScreenLine::glyph(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
  char standIn = byte < 0x20 ? static_cast<char>('@' + byte) : '?';
  std::string out(escape::reverseVideo);
  out += standIn;
  out += escape::normalVideo;
  return out;
}

// The cursor is only ever moved relative to where it is, so the rows it can still reach are the
// lowest it has been on and those above it as far as the window is high.
std::size_t ScreenLine::topFor(std::size_t bottom) const {
  return size_.rows > 0 && bottom >= size_.rows ? bottom + 1 - size_.rows : 0;
}

std::size_t ScreenLine::firstReachableIndex() const {
  std::size_t cell = top() * size_.columns;
  return cell > prompt_.size() ? cell - prompt_.size() : 0;
}

std::string ScreenLine::cellText(std::size_t cell) const {
  if (cell < prompt_.size()) return std::string(1, prompt_[cell]);
  return glyph(static_cast<unsigned char>(shown_[cell - prompt_.size()]));
}

// After the prompt, or in the last column with the wrap pending.
void ScreenLine::startAfterPrompt() {
  std::size_t end = prompt_.size();
  pendingWrap_ = end > 0 && end % size_.columns == 0;
  at_ = pendingWrap_ ? end - 1 : end;
  bottom_ = rowOf(at_);
}

std::string ScreenLine::draw(std::string_view line, std::size_t cursor, ScreenSize size) {
  size.columns = std::max<std::size_t>(size.columns, 1);
  if (size_.columns == 0) {
    size_ = size;
    startAfterPrompt();
  } else if (size.columns != size_.columns || size.rows != size_.rows) {
    // The terminal is taken to have rewrapped the rows it shows, keeping the cursor at its
    // character, as tmux, VTE and others do: the view goes up to the prompt's row, or as far as
    // the terminal lets it, and draws everything anew from there, so nothing of the old rows
    // is left.
    std::size_t up = at_ / size.columns;  // the cursor's row in the rewrapped rows
    size_ = size;
    return (up > 0 ? escape::cursorUp(up) : std::string()) + redrawFromRowStart(line, cursor);
  }

  std::string out;
  auto differ = std::mismatch(line.begin(), line.end(), shown_.begin(), shown_.end());
  auto same = static_cast<std::size_t>(differ.first - line.begin());
  if (same < line.size() || same < shown_.size()) {
    bool shorter = shown_.size() > line.size();
    std::size_t from = std::max(same, firstReachableIndex());  // scrolled-off rows stay as they are
    shown_ = line;
    // A line that now ends above the top row is drawn anew when the cursor is shown.
    if (from <= line.size()) {
      out += moveCursorToCell(cellOf(from));
      // Erasing before writing, so that the erase never starts on a cell that a pending wrap
      // leaves ambiguous.
      if (shorter) out += escape::eraseBelow;
      out += writeFrom(cellOf(from));
    }
  }
  return out + showCursorAt(cursor);
}

std::string ScreenLine::toEnd() {
  if (size_.columns == 0) return {};  // nothing drawn: the cursor is after the prompt
  std::size_t end = cellOf(shown_.size());
  if (end == 0 || end % size_.columns != 0) return showCursorAt(shown_.size());
  // The line ends in the last column: its last character written again leaves the cursor
  // where the terminal takes what comes next on to the next row, a line end included.
  if (pendingWrap_ && at_ == end - 1) return {};
  std::string out;
  if (rowOf(end - 1) < top()) out += showCursorAt(shown_.size());  // brings the end onto the screen
  if (rowOf(end - 1) < top()) return out;                          // a window of one row
  out += moveCursorToCell(end - 1) + cellText(end - 1);
  pendingWrap_ = true;
  return out;
}

std::string ScreenLine::drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) {
  size.columns = std::max<std::size_t>(size.columns, 1);
  size_ = size;
  return redrawFromRowStart(line, cursor);
}

std::string ScreenLine::redrawFromRowStart(std::string_view line, std::size_t cursor) {
  shown_ = line;
  at_ = 0;
  pendingWrap_ = false;
  bottom_ = 0;
  std::string out(escape::carriageReturn);
  out += escape::eraseBelow;
  out += writeFrom(0);
  return out + showCursorAt(cursor);
}

// Rows above the top have scrolled off: a cursor there is shown in its column on the top row.
// When the line's last row has gone above the top (the line got shorter), or the cursor's row
// could be on the screen together with the last row, the line is drawn anew from the top row
// down, as much of it as fits, ending with its last row.
std::string ScreenLine::showCursorAt(std::size_t cursor) {
  std::size_t cell = cellOf(cursor);
  std::size_t row = rowOf(cell);
  std::size_t first = top();
  std::size_t end = cellOf(shown_.size());
  std::size_t lastRow = end > 0 ? rowOf(end - 1) : 0;
  std::string out;
  if (row < first || lastRow < first) {
    std::size_t fitsFrom = topFor(std::max(lastRow, row));
    if (row >= fitsFrom || lastRow < first) {
      out += redrawWithRowOnTop(std::min(fitsFrom, first));
      first = top();
    }
    if (row < first) cell = first * size_.columns + cell % size_.columns;
  }
  return out + moveCursorToCell(cell);
}

std::string ScreenLine::redrawWithRowOnTop(std::size_t row) {
  std::size_t first = top();
  std::string out = moveCursorToCell(first * size_.columns);
  out += escape::eraseBelow;
  bottom_ -= first - row;  // the rows counted anew
  at_ = row * size_.columns;
  return out + writeFrom(at_);
}

std::string ScreenLine::moveCursorToCell(std::size_t target) {
  std::string out;
  if (pendingWrap_) {
    // Where a cursor move starts from while a wrap is pending differs between terminals; a
    // carriage return puts it at the start of the row it stands on, the same on all.
    out += escape::carriageReturn;
    at_ = rowOf(at_) * size_.columns;
    pendingWrap_ = false;
  }
  // A row below the lowest is made with a line feed, which scrolls the screen at its foot.
  while (rowOf(target) > bottom_) {
    out += moveBetween(at_, bottom_ * size_.columns);
    out += escape::lineFeed;
    at_ = ++bottom_ * size_.columns;
  }
  out += moveBetween(at_, target);
  at_ = target;
  return out;
}

std::string ScreenLine::moveBetween(std::size_t from, std::size_t to) const {
  std::string out;
  std::size_t fromRow = rowOf(from);
  std::size_t toRow = rowOf(to);
  if (toRow < fromRow) out += escape::cursorUp(fromRow - toRow);
  if (toRow > fromRow) out += escape::cursorDown(toRow - fromRow);
  std::size_t fromColumn = from % size_.columns;
  std::size_t toColumn = to % size_.columns;
  if (toColumn > fromColumn) out += escape::cursorForward(toColumn - fromColumn);
  if (toColumn < fromColumn) {
    out += toColumn == 0 ? std::string(escape::carriageReturn)
                         : escape::cursorBack(fromColumn - toColumn);
  }
  return out;
}

std::string ScreenLine::writeFrom(std::size_t cell) {
  std::size_t end = cellOf(shown_.size());
  if (cell >= end) return {};
  std::string out;
  for (std::size_t c = cell; c < end; ++c) out += cellText(c);
  pendingWrap_ = end % size_.columns == 0;
  at_ = pendingWrap_ ? end - 1 : end;
  bottom_ = std::max(bottom_, rowOf(at_));
  return out;
}

}  // namespace korvane
