#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

struct Typed {
  std::string line;
  std::size_t cursor = 0;
  bool insertMode = false;
  int beeps = 0;
  EditOutcome outcome = EditOutcome::editing;
};

// Feeds keys one at a time as redirected input does, in groups of 16.
Typed type(const std::vector<Key>& keys, std::size_t groupSize = LineEditor::redirectedGroupSize) {
  LineEditor editor(groupSize);
  Typed typed;
  for (Key k : keys) {
    EditStep step = editor.feed(k);
    typed.beeps += step.beeps;
    typed.outcome = step.outcome;
    if (step.outcome != EditOutcome::editing) break;
  }
  if (typed.outcome == EditOutcome::editing) typed.beeps += editor.endGroup().beeps;
  typed.line = editor.line();
  typed.cursor = editor.cursor();
  typed.insertMode = editor.insertMode();
  return typed;
}

std::vector<Key> keys(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LineEditor, EditingKeys) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::string line;
    std::size_t cursor;
  } cases[] = {
      {"overwrite by default", keys("abc") + std::vector<Key>{key::home} + keys("x"), "xbc", 1},
      {"insert mode", keys("abc") + std::vector<Key>{key::home, key::insert} + keys("x"), "xabc", 1},
      {"home ends insert mode", keys("abc") + std::vector<Key>{key::insert, key::home} + keys("x"),
       "xbc", 1},
      {"backspace", keys("abc") + std::vector<Key>{key::backspace}, "ab", 2},
      {"backspace at the start deletes the first", keys("abc") + std::vector<Key>{key::home, 8},
       "bc", 0},
      {"backspace on an empty line", {8, 8}, "", 0},
      {"right at the end adds a blank", keys("abc") + std::vector<Key>{key::right}, "abc ", 4},
      {"right inside moves", keys("abc") + std::vector<Key>{key::home, key::right}, "abc", 1},
      {"left stops at the start", keys("ab") + std::vector<Key>{29, 29, 29}, "ab", 0},
      {"end", keys("abc") + std::vector<Key>{11, 14}, "abc", 3},
      {"del under the cursor", keys("abc") + std::vector<Key>{11, key::del}, "bc", 0},
      {"del at the end does nothing", keys("abc") + std::vector<Key>{key::del}, "abc", 3},
      {"ctrl+end deletes to the end", keys("abcdef") + std::vector<Key>{29, 29, 29, 5}, "abc", 3},
      {"escape empties", keys("abc") + std::vector<Key>{27}, "", 0},
      {"ctrl+u empties", keys("abc") + std::vector<Key>{21}, "", 0},
      {"tab at 3 writes 5 blanks", keys("abc") + std::vector<Key>{9}, "abc     ", 8},
      {"tab at 8 writes 8 blanks", keys("abcdefgh") + std::vector<Key>{9}, "abcdefgh        ", 16},
      {"tab overwrites", keys("abcdefghij") + std::vector<Key>{11, 9}, "        ij", 8},
      {"ctrl+left skips blanks then the word", keys("ab cd.. ") + std::vector<Key>{2}, "ab cd.. ",
       3},
      {"ctrl+left twice", keys("ab cd.. ") + std::vector<Key>{2, 2}, "ab cd.. ", 0},
      {"ctrl+right to the next word", keys("ab cd ef") + std::vector<Key>{11, 6}, "ab cd ef", 3},
      {"ctrl+right stops at the end", keys("ab cd") + std::vector<Key>{11, 6, 6, 6}, "ab cd", 5},
      {"line feed changes nothing", keys("ab") + std::vector<Key>{10} + keys("c"), "abc", 3},
      {"ctrl+t and F-keys change nothing",
       keys("ab") + std::vector<Key>{key::ctrlT, key::f1, key::f12, key::unknown}, "ab", 2},
      {"ordinary control characters are typed", {1, 4, 15, 16, 17, 19, 22, 26},
       "\x01\x04\x0F\x10\x11\x13\x16\x1A", 8},
      {"byte 127 is typed", {127}, "\x7F", 1},
  };
  for (const auto& c : cases) {
    Typed typed = type(c.keys);
    EXPECT_EQ(typed.line, c.line) << c.what;
    EXPECT_EQ(typed.cursor, c.cursor) << c.what;
    EXPECT_EQ(typed.beeps, 0) << c.what;
  }
}

TEST(LineEditor, InsertModeSurvivesOnlyTheKeysThatKeepIt) {
  auto insertAfter = [](Key k) {
    return type(keys("abcd") + std::vector<Key>{key::left, key::insert, k}).insertMode;
  };
  for (Key kept : {key::backspace, key::del, key::tab, Key{'x'}, key::f1, key::ctrlT, key::up}) {
    EXPECT_TRUE(insertAfter(kept)) << kept;
  }
  for (Key ends : {key::left, key::right, key::home, key::end, key::ctrlLeft, key::ctrlRight,
                   key::ctrlEnd, key::escape, key::ctrlU, key::lineFeed}) {
    EXPECT_FALSE(insertAfter(ends)) << ends;
  }
  EXPECT_FALSE(type({key::insert, key::insert}).insertMode);
}

TEST(LineEditor, BeepKeysChangeNothing) {
  for (Key k : {key::ctrl2, key::bell, key::formFeed, key::ctrlCaret, key::ctrlUnderscore, key::up,
                key::down, key::pageUp, key::pageDown, key::shiftTab, key::ctrlHome,
                key::ctrlPageUp, key::ctrlPageDown, key::ctrlPrintScreen, key::altLetterOrDigit,
                key::modifiedFunctionKey}) {
    Typed typed = type(keys("abc") + std::vector<Key>{key::left, key::insert, k});
    EXPECT_EQ(typed.beeps, 1) << k;
    EXPECT_EQ(typed.line, "abc") << k;
    EXPECT_EQ(typed.cursor, 2u) << k;
    EXPECT_TRUE(typed.insertMode) << k;
  }
}

TEST(LineEditor, EnterFinishesAndBreakKeysBreak) {
  EXPECT_EQ(type(keys("ab\r")).outcome, EditOutcome::finished);
  EXPECT_EQ(type(keys("ab\x03")).outcome, EditOutcome::breakRequested);
  EXPECT_EQ(type(keys("ab") + std::vector<Key>{key::ctrlBreak}).outcome,
            EditOutcome::breakRequested);
  Typed finished = type(keys("ab") + std::vector<Key>{key::home, key::enter});
  EXPECT_EQ(finished.line, "ab");
}

TEST(LineEditor, RefusesAGroupThatPassesTheLimitWhole) {
  struct Case {
    const char* what;
    std::vector<Key> keys;
    std::size_t length;
    int beeps;
  } cases[] = {
      {"255 typed", keys(std::string(255, 'a')), 255, 0},
      {"255 ended by Enter", keys(std::string(255, 'a')) + keys("\r"), 255, 0},
      {"256 in one run: the 16th group of 16 refused", keys(std::string(256, 'a')), 240, 1},
      {"a short group after 250", keys(std::string(250, 'a')) + keys("\x0B") + keys("bbbbbb"),
       250, 0},
      {"right at 255", keys(std::string(255, 'a')) + std::vector<Key>{key::right}, 255, 1},
      {"tab past 255", keys(std::string(250, 'a')) + std::vector<Key>{key::tab}, 250, 1},
  };
  for (const auto& c : cases) {
    Typed typed = type(c.keys);
    EXPECT_EQ(typed.line.size(), c.length) << c.what;
    EXPECT_EQ(typed.beeps, c.beeps) << c.what;
  }
  // Overwriting inside a full line does not lengthen it.
  Typed full = type(keys(std::string(255, 'a')) + std::vector<Key>{key::home} + keys("xyz"));
  EXPECT_EQ(full.line, "xyz" + std::string(252, 'a'));
  EXPECT_EQ(full.beeps, 0);
  // A 256th character after 255 is refused with a beep.
  Typed over = type(keys(std::string(240, 'a')) + std::vector<Key>{key::end} +
                    keys(std::string(15, 'b')) + std::vector<Key>{key::end} + keys("c"));
  EXPECT_EQ(over.line.size(), 255u);
  EXPECT_EQ(over.beeps, 1);
}

TEST(LineEditor, KeyboardGroupsEndWhenTheCallerSays) {
  LineEditor editor;  // no size limit: a paste is one group
  for (char c : std::string(300, 'p')) EXPECT_EQ(editor.feed(c).beeps, 0);
  EXPECT_EQ(editor.endGroup().beeps, 1);
  EXPECT_EQ(editor.line(), "");
  for (char c : std::string("abc")) editor.feed(c);
  EXPECT_EQ(editor.endGroup().beeps, 0);
  EXPECT_EQ(editor.line(), "abc");
}

}  // namespace
}  // namespace korvane
