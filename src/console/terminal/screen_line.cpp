#include "console/terminal/screen_line.h"

#include <algorithm>

#include "console/terminal/escape_sequences.h"

namespace korvane {

std::string ScreenLine::glyph(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
  char standIn = byte < 0x20 ? static_cast<char>('@' + byte) : '?';
  std::string out(escape::reverseVideo);
  out += standIn;
  out += escape::normalVideo;
  return out;
}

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

// The cursor as the prompt left it: after it, or in the last column with the wrap pending.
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
    std::size_t up = at_ / size.columns;  // the cursor's row in the rewrapped rows
    size_ = size;
    return (up > 0 ? escape::cursorUp(up) : std::string()) + redrawFromRowStart(line, cursor);
  }

  std::string out;
  auto differ = std::mismatch(line.begin(), line.end(), shown_.begin(), shown_.end());
  auto same = static_cast<std::size_t>(differ.first - line.begin());
  if (same < line.size() || same < shown_.size()) {
    bool shorter = shown_.size() > line.size();
    std::size_t from = std::max(same, firstReachableIndex());
    shown_ = line;
    // A line that now ends above the top row is drawn anew when the cursor is placed.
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

// The prompt and the line from the start of the row the cursor is on, which becomes the
// prompt's row.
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

// The line drawn anew from the top row down, with its row `row` on the top row.
std::string ScreenLine::redrawWithRowOnTop(std::size_t row) {
  std::size_t first = top();
  std::string out = moveCursorToCell(first * size_.columns);
  out += escape::eraseBelow;
  bottom_ -= first - row;  // the rows counted anew
  at_ = row * size_.columns;
  return out + writeFrom(at_);
}

// Moves the terminal's cursor to `target`, on a row on the screen or on the row just below the
// lowest, which a line feed makes (scrolling the screen at its foot).
std::string ScreenLine::moveCursorToCell(std::size_t target) {
  std::string out;
  if (pendingWrap_) {
    // Where a cursor move starts from while a wrap is pending differs between terminals; a
    // carriage return puts it at the start of the row it stands on, the same on all.
    out += escape::carriageReturn;
    at_ = rowOf(at_) * size_.columns;
    pendingWrap_ = false;
  }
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

// Writes the cells from `cell`, where the cursor stands, to the end of the line.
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
