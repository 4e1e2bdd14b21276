/*
 * Feeds key sequences to a LineEditor and compares the line, cursor, insert mode, beeps and
 * outcome with the shared key cases, then checks groups that the caller ends itself.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/console/key_cases.h"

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
Typed type(const std::vector<Key>& keys) {
  LineEditor editor(LineEditor::redirectedGroupSize);
  Typed typed;
  for (Key k : keys) {
    EditStep step = editor.feed(k);
    typed.beeps += step.beeps;
    typed.outcome = step.outcome;
    // Keys after the one that ends the editing are not fed, so the line and cursor are those at
    // that moment.
    if (step.outcome != EditOutcome::editing) break;
  }
  // The last group may hold fewer than 16 keys; without this call its beeps would be missing from
  // the sum.
  if (typed.outcome == EditOutcome::editing) typed.beeps += editor.endGroup().beeps;
  typed.line = editor.line();
  typed.cursor = editor.cursor();
  typed.insertMode = editor.insertMode();
  return typed;
}

TEST(LineEditor, EveryKeyCase) {
  for (const testing::KeyCase& c : testing::keyCases()) {
    SCOPED_TRACE(c.what);
    Typed typed = type(c.keys);
    EXPECT_EQ(typed.line, c.line);
    EXPECT_EQ(typed.cursor, c.cursor);
    EXPECT_EQ(typed.insertMode, c.insertMode);
    EXPECT_EQ(typed.beeps, c.beeps);
    EXPECT_EQ(typed.outcome, c.outcome);
  }
}

TEST(LineEditor, KeyboardGroupsEndWhenTheCallerSays) {
  LineEditor editor;  // no size limit: a paste is one group
  // All 300 keys stay silent until endGroup, which beeps once and leaves the line empty.
  for (char c : std::string(300, 'p')) EXPECT_EQ(editor.feed(c).beeps, 0);
  EXPECT_EQ(editor.endGroup().beeps, 1);
  EXPECT_EQ(editor.line(), "");
  for (char c : std::string("abc")) editor.feed(c);
  EXPECT_EQ(editor.endGroup().beeps, 0);
  EXPECT_EQ(editor.line(), "abc");
}

}  // namespace
}  // namespace korvane
