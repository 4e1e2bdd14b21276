#include "console/line_editor.h"

#include <algorithm>

namespace korvane {
namespace {

bool isWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isBeepKey(Key key) {
  switch (key) {
    case key::ctrl2:
    case key::bell:
    case key::formFeed:
    case key::ctrlCaret:
    case key::ctrlUnderscore:
    case key::up:
    case key::down:
    case key::pageUp:
    case key::pageDown:
    case key::shiftTab:
    case key::ctrlHome:
    case key::ctrlPageUp:
    case key::ctrlPageDown:
    case key::ctrlPrintScreen:
    case key::altLetterOrDigit:
    case key::modifiedFunctionKey: return true;
    default: return false;
  }
}

// Keys after which the line is in overwrite mode again.
bool endsInsertMode(Key key) {
  switch (key) {
    case key::enter:
    case key::left:
    case key::right:
    case key::home:
    case key::end:
    case key::ctrlLeft:
    case key::ctrlRight:
    case key::ctrlEnd:
    case key::escape:
    case key::ctrlU:
    case key::ctrlC:
    case key::ctrlBreak:
    case key::lineFeed: return true;
    default: return false;
  }
}

}  // namespace

// clang-format off
bool LineEditor::isTypedCharacter(Key key) {
  if (key >= 32 && key <= 255) return true;
  switch (key) {
    case 1: case 4: case 15: case 16: case 17: case 19:
    case 22: case 23: case 24: case 25: case 26:
      return true;
    default:
      return false;
  }
}
// clang-format on

EditStep LineEditor::feed(Key key) {
  if (isTypedCharacter(key)) {
    pending_.push_back(static_cast<char>(key));
    return pending_.size() >= groupSize_ ? endGroup() : EditStep{};
  }
  EditStep step = endGroup();
  step.beeps += editingKey(key);
  if (endsInsertMode(key)) insertMode_ = false;
  if (key == key::enter) step.outcome = EditOutcome::finished;
  if (key == key::ctrlC || key == key::ctrlBreak) step.outcome = EditOutcome::breakRequested;
  return step;
}

EditStep LineEditor::endGroup() {
  EditStep step;
  if (!pending_.empty()) {
    step.beeps = applyGroup(pending_);
    pending_.clear();
  }
  return step;
}

int LineEditor::applyGroup(const std::string& group) {
  std::size_t grown =
      insertMode_ ? line_.size() + group.size() : std::max(line_.size(), cursor_ + group.size());
  if (grown > maxLength) return 1;
  if (insertMode_) {
    line_.insert(cursor_, group);
  } else {
    line_.replace(cursor_, std::min(group.size(), line_.size() - cursor_), group);
  }
  cursor_ += group.size();
  return 0;
}

// clang-format off
int LineEditor::editingKey(Key key) {
  if (isBeepKey(key)) return 1;
  switch (key) {
    case key::backspace:
      if (cursor_ > 0) {
        line_.erase(--cursor_, 1);
      } else if (!line_.empty()) {
        line_.erase(0, 1);
      }
      return 0;
    case key::del:
      if (cursor_ < line_.size()) line_.erase(cursor_, 1);
      return 0;
    case key::left:
      if (cursor_ > 0) --cursor_;
      return 0;
    case key::right:
      if (cursor_ < line_.size()) {
        ++cursor_;
        return 0;
      }
      return applyGroup(" ");
    case key::home:
      cursor_ = 0;
      return 0;
    case key::end:
      cursor_ = line_.size();
      return 0;
    case key::ctrlLeft:
      while (cursor_ > 0 && !isWordCharacter(line_[cursor_ - 1])) --cursor_;
      while (cursor_ > 0 && isWordCharacter(line_[cursor_ - 1])) --cursor_;
      return 0;
    case key::ctrlRight:
      while (cursor_ < line_.size() && isWordCharacter(line_[cursor_])) ++cursor_;
      while (cursor_ < line_.size() && !isWordCharacter(line_[cursor_])) ++cursor_;
      return 0;
    case key::ctrlEnd:
      line_.erase(cursor_);
      return 0;
    case key::escape:
    case key::ctrlU:
      line_.clear();
      cursor_ = 0;
      return 0;
    case key::insert:
      insertMode_ = !insertMode_;
      return 0;
    case key::tab:
      return applyGroup(std::string(8 - cursor_ % 8, ' '));
    default:  // Enter, the break, line feed, F1 to F12 and keys without a meaning here
      return 0;
  }
}
// clang-format on

}  // namespace korvane
