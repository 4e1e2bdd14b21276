#include "console/terminal/screen_line.h"

#include <algorithm>

#include "console/terminal/escape_sequences.h"

namespace korvane {

ScreenLine::ScreenLine(std::size_t startColumn) : startColumn_(startColumn) {}

std::string ScreenLine::glyph(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
  char standIn = byte < 0x20 ? static_cast<char>('@' + byte) : '?';
  std::string out(escape::reverseVideo);
  out += standIn;
  out += escape::normalVideo;
  return out;
}

std::string ScreenLine::draw(std::string_view line, std::size_t cursor, std::size_t columns) {
  columns = std::max<std::size_t>(columns, 1);
  std::string out;
  if (columns_ == 0) {
    columns_ = columns;
    pendingWrap_ = startColumn_ > 0 && startColumn_ % columns_ == 0;  // the prompt filled its row
  } else if (columns != columns_) {
    // The terminal has rewrapped what it shows and kept the cursor at its cell: draw it all anew.
    columns_ = columns;
    pendingWrap_ = false;
    out += moveTo(0);
    out += escape::eraseBelow;
    shown_.clear();
  }

  auto differ = std::mismatch(line.begin(), line.end(), shown_.begin(), shown_.end());
  auto same = static_cast<std::size_t>(differ.first - line.begin());
  if (same < line.size() || same < shown_.size()) {
    out += moveTo(same);
    // Erasing before writing, so that the erase never starts on a cell that a pending wrap
    // leaves ambiguous.
    if (shown_.size() > line.size()) out += escape::eraseBelow;
    out += write(line, same);
    shown_ = line;
  }
  out += moveTo(cursor);
  return out;
}

std::string ScreenLine::write(std::string_view line, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < line.size(); ++i)
    out += glyph(static_cast<unsigned char>(line[i]));
  if (from < line.size()) {
    cursor_ = line.size();
    pendingWrap_ = cell(cursor_) % columns_ == 0;
  }
  return out;
}

std::string ScreenLine::moveTo(std::size_t index) {
  if (index == cursor_) return {};
  std::size_t target = cell(index);
  if (index == shown_.size() && target % columns_ == 0) {
    // The cell after the end starts a row the terminal may not have yet: go to the last
    // character and write it again, which leaves the cursor where a next character wraps.
    std::string out = moveTo(index - 1);
    out += glyph(static_cast<unsigned char>(shown_[index - 1]));
    cursor_ = index;
    pendingWrap_ = true;
    return out;
  }
  std::string out;
  std::size_t from = cell(cursor_);
  if (pendingWrap_) {
    // Where a cursor move starts from while a wrap is pending differs between terminals; a
    // carriage return puts it at the start of the row it stands on, the same on all.
    out += escape::carriageReturn;
    from = (from / columns_ - 1) * columns_;
    pendingWrap_ = false;
  }
  out += moveBetween(from, target);
  cursor_ = index;
  return out;
}

std::string ScreenLine::moveBetween(std::size_t from, std::size_t to) {
  std::string out;
  std::size_t fromRow = from / columns_;
  std::size_t toRow = to / columns_;
  if (toRow < fromRow) out += escape::cursorUp(fromRow - toRow);
  if (toRow > fromRow) out += escape::cursorDown(toRow - fromRow);
  std::size_t fromColumn = from % columns_;
  std::size_t toColumn = to % columns_;
  if (toColumn > fromColumn) out += escape::cursorForward(toColumn - fromColumn);
  if (toColumn < fromColumn) {
    out += toColumn == 0 ? std::string(escape::carriageReturn)
                         : escape::cursorBack(fromColumn - toColumn);
  }
  return out;
}

}  // namespace korvane
