#include "console/terminal/plain_line.h"

#include <algorithm>

#include "console/terminal/escape_sequences.h"

namespace korvane {

char PlainLine::glyph(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
}

// The room after the prompt on its row, up to the last column but one: nothing is written in
// the last column, whose wrap differs between terminals. A row of its own for the line when the
// prompt leaves none.
std::string PlainLine::startAfterPrompt(std::size_t columns) {
  std::string out;
  columns_ = columns;
  std::size_t used = prompt_.size() % columns;
  if (used == 0 && !prompt_.empty()) {
    // The prompt ends at the row's end: a blank and a step back take the cursor to the next
    // row's start, on a terminal that holds it in the last column and on one that does not.
    out = " \b";
  }
  if (used + 1 < columns) {
    room_ = columns - 1 - used;
  } else {
    if (used > 0) out = std::string(escape::carriageReturn).append(escape::lineFeed);
    room_ = std::max<std::size_t>(columns - 1, 1);
  }
  offset_ = 0;
  shown_.clear();
  at_ = 0;
  return out;
}

std::string PlainLine::draw(std::string_view line, std::size_t cursor, ScreenSize size) {
  std::size_t columns = std::max<std::size_t>(size.columns, 1);
  std::string out;
  if (columns_ == 0) {
    out += startAfterPrompt(columns);
  } else if (columns != columns_) {
    // The terminal may have rewrapped the old row: the prompt and the line go on one of their own.
    out += escape::carriageReturn;
    out += escape::lineFeed;
    out += prompt_;
    out += startAfterPrompt(columns);
  }
  line_ = line;

  // The part shown holds the cursor, moved along as little as it must, and, where the line
  // allows, fills the room.
  offset_ = std::min(offset_, cursor);
  if (cursor >= offset_ + room_) offset_ = cursor + 1 - room_;
  offset_ = std::min(offset_, line.size() + 1 > room_ ? line.size() + 1 - room_ : 0);
  std::string cells;
  for (std::size_t i = offset_; i < line.size() && cells.size() < room_; ++i)
    cells += glyph(static_cast<unsigned char>(line[i]));

  // A change is written from where it starts, with blanks where the old text was longer.
  if (cells != shown_) {
    auto differ = std::mismatch(cells.begin(), cells.end(), shown_.begin(), shown_.end());
    out += moveTo(static_cast<std::size_t>(differ.first - cells.begin()));
    out.append(differ.first, cells.end());
    at_ = cells.size();
    if (shown_.size() > cells.size()) {
      out.append(shown_.size() - cells.size(), ' ');
      at_ = shown_.size();
    }
    shown_ = cells;
  }
  return out + moveTo(cursor - offset_);
}

// Left with backspaces, right by writing again what the cursor passes over.
std::string PlainLine::moveTo(std::size_t cell) {
  std::string out;
  if (cell < at_) out.append(at_ - cell, '\b');
  for (std::size_t c = at_; c < cell; ++c) out += c < shown_.size() ? shown_[c] : ' ';
  at_ = cell;
  return out;
}

std::string PlainLine::toEnd() {
  if (columns_ == 0) return {};
  return draw(std::string(line_), line_.size(), {columns_, 0});
}

std::string PlainLine::drawAnew(std::string_view line, std::size_t cursor, ScreenSize size) {
  std::size_t columns = std::max<std::size_t>(size.columns, 1);
  std::string out(escape::carriageReturn);
  out.append(columns - 1, ' ');
  out += escape::carriageReturn;
  out += prompt_;
  columns_ = 0;
  return out + draw(line, cursor, size);
}

}  // namespace korvane
