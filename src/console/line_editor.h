#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "console/terminal/keys.h"

namespace korvane {

enum class EditOutcome { editing, finished, breakRequested };

/// What one key did: whether the line goes on, is finished or is broken off, and its beeps.
struct EditStep {
  EditOutcome outcome = EditOutcome::editing;
  int beeps = 0;
};

/// What an editing key does to the line; each key's is in the editor's table of keys.
enum class KeyEdit;

/// One line being read, keys in and state out; typed characters go in groups of up to
/// `groupSize`, and a group that would pass maxLength is refused whole.
class LineEditor {
 public:
  static constexpr std::size_t maxLength = 255;
  static constexpr std::size_t redirectedGroupSize = 16;
  static constexpr std::size_t unlimitedGroup = std::numeric_limits<std::size_t>::max();

  explicit LineEditor(std::size_t groupSize = unlimitedGroup) : groupSize_(groupSize) {}

  /// A key that is not a typed character first ends the group waiting before it.
  EditStep feed(Key key);
  /// Applies the typed characters waiting; the caller ends a keyboard's batch with it.
  EditStep endGroup();

  const std::string& line() const { return line_; }
  std::size_t cursor() const { return cursor_; }
  bool insertMode() const { return insertMode_; }

  /// Whether the key types its character rather than edits.
  static bool isTypedCharacter(Key key);

 private:
  int applyGroup(const std::string& group);  // returns the beeps
  int edit(KeyEdit what);                    // returns the beeps

  std::size_t groupSize_;
  std::string pending_;
  std::string line_;
  std::size_t cursor_ = 0;
  bool insertMode_ = false;
};

}  // namespace korvane
