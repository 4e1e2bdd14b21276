/*
 * Edits one line in memory, driven by a table that gives each special key its edit, its effect on
 * insert mode and its outcome. Typed characters collect in pending_ and reach line_ only through
 * applyGroup, when the group is full, another kind of key arrives or the caller ends the batch.
 * Until then line() and cursor() do not show them. The cursor stays between 0 and the line's
 * length, which the string calls here rely on.
 */
#include "console/line_editor.h"

#include <algorithm>

namespace korvane {

/// What a key does to the line, the cursor and the insert mode.
enum class KeyEdit {
  type,          // its character goes into the current group of typed characters
  nothing,       // only its row's other columns count
  beep,          // one warning, nothing else
  deleteBefore,  // Backspace
  deleteUnder,   // Del
  left,
  right,  // at the end of the line a typed blank
  home,
  end,
  wordLeft,
  wordRight,
  deleteToEnd,
  empty,
  switchInsertMode,
  tab,  // blanks up to the next multiple of 8, typed
};

namespace {

/// One key's whole behaviour in the editor.
struct KeyRule {
  Key key;
  KeyEdit edit;
  bool endsInsertMode;
  EditOutcome outcome;
};

// Short names for the table's last two columns; ends means that the key switches insert mode off.
constexpr bool ends = true;
constexpr bool keeps = false;
constexpr EditOutcome editing = EditOutcome::editing;
constexpr EditOutcome finished = EditOutcome::finished;
constexpr EditOutcome breaks = EditOutcome::breakRequested;

// Every key with a behaviour of its own. A key without a row types its character when it is a
// character code from 32 to 255, and is ignored otherwise (F1 to F12 and keys of no meaning here).
// clang-format off
constexpr KeyRule keyRules[] = {
    // key                      what it does                insert the line
    {key::enter,                KeyEdit::nothing,           ends,  finished},
    {key::ctrlC,                KeyEdit::nothing,           ends,  breaks},
    {key::ctrlBreak,            KeyEdit::nothing,           ends,  breaks},
    {key::lineFeed,             KeyEdit::nothing,           ends,  editing},
    {key::ctrlT,                KeyEdit::nothing,           keeps, editing},

    {key::backspace,            KeyEdit::deleteBefore,      keeps, editing},
    {key::del,                  KeyEdit::deleteUnder,       keeps, editing},
    {key::left,                 KeyEdit::left,              ends,  editing},
    {key::right,                KeyEdit::right,             ends,  editing},
    {key::home,                 KeyEdit::home,              ends,  editing},
    {key::end,                  KeyEdit::end,               ends,  editing},
    {key::ctrlLeft,             KeyEdit::wordLeft,          ends,  editing},
    {key::ctrlRight,            KeyEdit::wordRight,         ends,  editing},
    {key::ctrlEnd,              KeyEdit::deleteToEnd,       ends,  editing},
    {key::escape,               KeyEdit::empty,             ends,  editing},
    {key::ctrlU,                KeyEdit::empty,             ends,  editing},
    {key::insert,               KeyEdit::switchInsertMode,  keeps, editing},
    {key::tab,                  KeyEdit::tab,               keeps, editing},

    {key::ctrl2,                KeyEdit::beep,              keeps, editing},
    {key::bell,                 KeyEdit::beep,              keeps, editing},
    {key::formFeed,             KeyEdit::beep,              keeps, editing},
    {key::ctrlCaret,            KeyEdit::beep,              keeps, editing},
    {key::ctrlUnderscore,       KeyEdit::beep,              keeps, editing},
    {key::up,                   KeyEdit::beep,              keeps, editing},
    {key::down,                 KeyEdit::beep,              keeps, editing},
    {key::pageUp,               KeyEdit::beep,              keeps, editing},
    {key::pageDown,             KeyEdit::beep,              keeps, editing},
    {key::shiftTab,             KeyEdit::beep,              keeps, editing},
    {key::ctrlHome,             KeyEdit::beep,              keeps, editing},
    {key::ctrlPageUp,           KeyEdit::beep,              keeps, editing},
    {key::ctrlPageDown,         KeyEdit::beep,              keeps, editing},
    {key::ctrlPrintScreen,      KeyEdit::beep,              keeps, editing},
    {key::altLetterOrDigit,     KeyEdit::beep,              keeps, editing},
    {key::modifiedFunctionKey,  KeyEdit::beep,              keeps, editing},

    // The control characters that are typed like any other character.
    {1,                         KeyEdit::type,              keeps, editing}, // Ctrl+A
    {4,                         KeyEdit::type,              keeps, editing}, // Ctrl+D
    {15,                        KeyEdit::type,              keeps, editing}, // Ctrl+O
    {16,                        KeyEdit::type,              keeps, editing}, // Ctrl+P
    {17,                        KeyEdit::type,              keeps, editing}, // Ctrl+Q
    {19,                        KeyEdit::type,              keeps, editing}, // Ctrl+S
    {22,                        KeyEdit::type,              keeps, editing}, // Ctrl+V
    {23,                        KeyEdit::type,              keeps, editing}, // Ctrl+W
    {24,                        KeyEdit::type,              keeps, editing}, // Ctrl+X
    {25,                        KeyEdit::type,              keeps, editing}, // Ctrl+Y
    {26,                        KeyEdit::type,              keeps, editing}, // Ctrl+Z
};
// clang-format on

constexpr bool eachKeyHasOneRow() {
  // Each row also meets itself in the inner loop, so a key with no duplicate counts exactly 1.
  for (const KeyRule& a : keyRules) {
    int rows = 0;
    for (const KeyRule& b : keyRules) rows += a.key == b.key ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
static_assert(eachKeyHasOneRow(), "a second row for a key would never be read");

// A key found in neither the table nor the character range gets the edit `nothing`, not a typed
// character, so feed still ends the waiting group for it.
KeyRule ruleFor(Key key) {
  for (const KeyRule& rule : keyRules) {
    if (rule.key == key) return rule;
  }
  bool character = key >= 32 && key <= 255;
  return {key, character ? KeyEdit::type : KeyEdit::nothing, keeps, editing};
}

// ASCII only: a byte from 128 up, such as an accented letter, separates words.
bool isWordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool LineEditor::isTypedCharacter(Key key) { return ruleFor(key).edit == KeyEdit::type; }

EditStep LineEditor::feed(Key key) {
  KeyRule rule = ruleFor(key);
  if (rule.edit == KeyEdit::type) {
    // The cast loses nothing, since the keys that type are codes from 1 to 255. With a group size
    // of 16 the sixteenth character applies the group; with the unlimited size it waits for
    // endGroup.
    pending_.push_back(static_cast<char>(key));
    return pending_.size() >= groupSize_ ? endGroup() : EditStep{};
  }
  // The waiting characters go in first, so that Backspace right after typing A removes that A.
  // Beeps add up: a refused group followed by Up gives 2.
  EditStep step = endGroup();
  step.beeps += edit(rule.edit);
  // Cleared only now, so the group typed before this key was still applied in the mode it was
  // typed in.
  if (rule.endsInsertMode) insertMode_ = false;
  step.outcome = rule.outcome;
  return step;
}

// A refused group is cleared as well, so its characters are not tried again. With nothing waiting
// this does nothing, and calling it twice does no harm.
EditStep LineEditor::endGroup() {
  EditStep step;
  if (!pending_.empty()) {
    step.beeps = applyGroup(pending_);
    pending_.clear();
  }
  return step;
}

int LineEditor::applyGroup(const std::string& group) {
  // The length the line would have. With 10 characters, the cursor at 8 and a group of 5,
  // inserting gives 15 and overwriting gives max(10, 13) = 13. The check comes before any change,
  // so a refused group leaves line and cursor as they were.
  std::size_t grown =
      insertMode_ ? line_.size() + group.size() : std::max(line_.size(), cursor_ + group.size());
  if (grown > maxLength) return 1;
  if (insertMode_) {
    line_.insert(cursor_, group);
  } else {
    // Overwrites only as many characters as remain: in the example of 10, 8 and 5, the last 2 give
    // way to 5 and the line grows by 3.
    line_.replace(cursor_, std::min(group.size(), line_.size() - cursor_), group);
  }
  cursor_ += group.size();
  return 0;
}

int LineEditor::edit(KeyEdit what) {
  switch (what) {
    case KeyEdit::type:
    case KeyEdit::nothing: return 0;
    case KeyEdit::beep: return 1;
    // At the start of a line that is not empty, Backspace removes the first character and the
    // cursor stays at 0.
    case KeyEdit::deleteBefore:
      if (cursor_ > 0) {
        line_.erase(--cursor_, 1);
      } else if (!line_.empty()) {
        line_.erase(0, 1);
      }
      return 0;
    case KeyEdit::deleteUnder:
      if (cursor_ < line_.size()) line_.erase(cursor_, 1);
      return 0;
    case KeyEdit::left:
      if (cursor_ > 0) --cursor_;
      return 0;
    case KeyEdit::right:
      if (cursor_ < line_.size()) {
        ++cursor_;
        return 0;
      }
      // Going through applyGroup makes this blank obey the length limit: on a full line it beeps
      // and the cursor stays.
      return applyGroup(" ");
    case KeyEdit::home: cursor_ = 0; return 0;
    case KeyEdit::end: cursor_ = line_.size(); return 0;
    // Skips separators first, then the word before them, to stop on a word's first character. In
    // "LET AB" the cursor goes from 6 to 4, then to 0.
    case KeyEdit::wordLeft:
      while (cursor_ > 0 && !isWordCharacter(line_[cursor_ - 1])) --cursor_;
      while (cursor_ > 0 && isWordCharacter(line_[cursor_ - 1])) --cursor_;
      return 0;
    // The reverse order, to land on the start of the next word: in "LET AB" from 1 to 4, then to
    // 6, the end of the line.
    case KeyEdit::wordRight:
      while (cursor_ < line_.size() && isWordCharacter(line_[cursor_])) ++cursor_;
      while (cursor_ < line_.size() && !isWordCharacter(line_[cursor_])) ++cursor_;
      return 0;
    // With the cursor at the end this erases nothing; that position is still valid for erase.
    case KeyEdit::deleteToEnd: line_.erase(cursor_); return 0;
    case KeyEdit::empty:
      line_.clear();
      cursor_ = 0;
      return 0;
    case KeyEdit::switchInsertMode: insertMode_ = !insertMode_; return 0;
    // Cursor 5 gives 3 blanks and cursor 8 gives 8. In overwrite mode they replace the characters
    // they pass over. From 248 on the next stop is 256, past the limit, so the tab is refused
    // whole with a beep.
    case KeyEdit::tab: return applyGroup(std::string(8 - cursor_ % 8, ' '));
  }
  return 0;
}

}  // namespace korvane
