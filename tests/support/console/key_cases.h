#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/terminal/keys.h"

namespace korvane::testing {

// A piece of a key sequence: a run of typed text, one key per byte, or a single key.
class KeyRun {
 public:
  KeyRun(const char* text) : KeyRun(std::string(text)) {}
  KeyRun(const std::string& text) {
    for (char c : text) keys_.push_back(static_cast<unsigned char>(c));
  }
  KeyRun(Key key) : keys_{key} {}

  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

// keys({"abc", key::home, "x"}): the keys of a, b, c, Home and x.
std::vector<Key> keys(std::initializer_list<KeyRun> runs);

// One rule of the line editor shown on one fresh line: the keys, and what the line is after
// them. Typed characters come in groups of 16, as redirected input brings them.
struct KeyCase {
  std::string what;
  std::vector<Key> keys;
  std::string line;
  std::size_t cursor = 0;
  bool insertMode = false;
  int beeps = 0;
  EditOutcome outcome = EditOutcome::editing;
  // The result depends on where the groups of 16 end; from a keyboard, whose groups are the
  // keys waiting at one read, it can differ.
  bool inGroupsOf16 = false;
};

// The editing keys, case by case. The line editor's test takes every case; whole runs replay
// those that redirected input can hold, and the terminal test those a terminal can send.
const std::vector<KeyCase>& keyCases();

}  // namespace korvane::testing
