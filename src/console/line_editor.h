#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "console/terminal/keys.h"

namespace korvane {

enum class EditOutcome { editing, finished, breakRequested };

// What one key did: whether the line goes on, is finished or is broken off, and how many
// warnings (beeps) it gave.
struct EditStep {
  EditOutcome outcome = EditOutcome::editing;
  int beeps = 0;
};

// The line editor: keys in, line state out. It owns the line, the cursor and the insert mode of
// one line being read, and knows nothing of screens or streams.
//
// Typed characters are applied in groups, and a group that would make the line longer than 255
// characters is refused whole. A group ends when it reaches `groupSize` characters, when a key
// that is not a typed character comes, or when the caller says so with endGroup().
class LineEditor {
 public:
  static constexpr std::size_t maxLength = 255;
  static constexpr std::size_t redirectedGroupSize = 16;
  static constexpr std::size_t unlimitedGroup = std::numeric_limits<std::size_t>::max();

  explicit LineEditor(std::size_t groupSize = unlimitedGroup) : groupSize_(groupSize) {}

  EditStep feed(Key key);
  EditStep endGroup();

  const std::string& line() const { return line_; }
  std::size_t cursor() const { return cursor_; }
  bool insertMode() const { return insertMode_; }

  // Ordinary keys type their character; all others edit.
  static bool isTypedCharacter(Key key);

 private:
  int applyGroup(const std::string& group);  // returns the beeps
  int editingKey(Key key);

  std::size_t groupSize_;
  std::string pending_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool insertMode_ = false;
};

}  // namespace korvane
