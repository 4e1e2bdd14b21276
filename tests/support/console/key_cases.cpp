/*
 * Builds a table of editing examples, each pairing a key sequence with the line, cursor, insert
 * mode, beeps and outcome expected after it. keys() flattens text runs and single keys into one
 * sequence, makeKeyCases() writes the fixed rows with it and then appends a row for each beep key,
 * and keyCases() builds the table on first use and hands the same one to its callers. No editor
 * runs here: the rows are plain data for a caller to replay and compare.
 */
#include "support/console/key_cases.h"

namespace korvane::testing {

// Order and repeats are kept, and an empty text adds nothing: {"abcd", left, left, insert, "XY"}
// becomes 4 + 1 + 1 + 1 + 2 = 9 keys. A literal ends at its first zero byte, because KeyRun turns
// the pointer into a string; a zero inside typed text needs a std::string.
std::vector<Key> keys(std::initializer_list<KeyRun> runs) {
  std::vector<Key> all;
  // Both iterators must come from one container. They do because KeyRun::keys() returns a
  // reference; returning a copy would pair the begin of one temporary with the end of another.
  for (const KeyRun& run : runs) all.insert(all.end(), run.keys().begin(), run.keys().end());
  return all;
}

namespace {

// Rows fill KeyCase by position, and fields left off the end take its defaults: cursor 0,
// overwriting, no beeps, still editing. A row that states a later field must spell out those
// before it, which is why `overwriting` appears although it equals the default.
constexpr bool inserting = true;
constexpr bool overwriting = false;
constexpr EditOutcome finished = EditOutcome::finished;
constexpr EditOutcome broken = EditOutcome::breakRequested;

// The parentheses matter: with braces the initializer-list constructor would be chosen and the
// count taken for a character. The length rows rest on groups of 16. 255 is 15 groups and a last
// one of 15, which just fits; 256 is 16 full groups, and the last would go from 240 to 256, so it
// is refused whole and 240 remain. The `end` between as(255) and "b" keeps the extra character out
// of the last group, so 255 stay.
std::string as(std::size_t count, char c = 'a') { return std::string(count, c); }

// Tab fills up to the next multiple of 8: 5 blanks from 3, 8 from 8, and from 250 it would need 6
// and reach 256, so nothing is written. In "ab cd.. " the cursor starts at 8; Ctrl+Left passes the
// blank and dots back to 5, then the word to 3. The underscore is no word character, so Ctrl+Right
// in "0zA9aZ1_x" lands on the x at 8. A hex escape takes in every hex digit after it, so a letter
// from a to f cannot directly follow one.
std::vector<KeyCase> makeKeyCases() {
  using namespace key;
  // clang-format off
  std::vector<KeyCase> cases{
      // what                                          keys                                      line, cursor, insert mode, beeps, end
      {"typing overwrites by default",                 keys({"abc", home, "x"}),                 "xbc", 1},
      {"Ins makes typing insert",                      keys({"abc", home, insert, "x"}),         "xabc", 1, inserting},
      {"Ins inserts a run before the cursor",          keys({"abcd", left, left, insert, "XY"}), "abXYcd", 4, inserting},
      {"Ins twice is overwrite again",                 keys({"abc", home, insert, insert, "x"}), "xbc", 1},
      {"Home ends insert mode",                        keys({"abc", insert, home, "x"}),         "xbc", 1},
      {"the ordinary control characters are typed",    keys({"\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A"}),
                                                       "\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A", 11},
      {"127 is typed",                                 keys({"\x7F"}),                           "\x7F", 1},
      {"the characters up to 255 are typed",           keys({"\x80\xE9\xFE\xFF"}),               "\x80\xE9\xFE\xFF", 4},

      {"Backspace deletes before the cursor and keeps insert mode",
                                                       keys({"abcd", left, insert, backspace}),  "abd", 2, inserting},
      {"Backspace at the start deletes the first character",
                                                       keys({"abc", home, backspace}),           "bc", 0},
      {"Backspace on an empty line does nothing",      keys({backspace, backspace}),             "", 0},
      {"Del deletes under the cursor and keeps insert mode",
                                                       keys({"abc", home, insert, del}),         "bc", 0, inserting},
      {"Del at the end does nothing",                  keys({"abc", del}),                       "abc", 3},

      {"Left stops at the start and ends insert mode", keys({"ab", insert, left, left, left}),   "ab", 0},
      {"Right moves inside and ends insert mode",      keys({"abc", home, insert, right}),       "abc", 1},
      {"Right at the end adds a blank",                keys({"abc", insert, right}),             "abc ", 4},
      {"End goes to the end and ends insert mode",     keys({"abc", home, insert, end, "x"}),    "abcx", 4},
      {"Ctrl+Left skips the other characters, then the word",
                                                       keys({"ab cd.. ", insert, ctrlLeft}),     "ab cd.. ", 3},
      {"Ctrl+Left twice",                              keys({"ab cd.. ", ctrlLeft, ctrlLeft}),   "ab cd.. ", 0},
      {"Ctrl+Right goes to the start of the next word",
                                                       keys({"ab cd ef", home, insert, ctrlRight}), "ab cd ef", 3},
      {"Ctrl+Right stops at the end",                  keys({"ab cd", home, ctrlRight, ctrlRight, ctrlRight}), "ab cd", 5},
      {"the letters and digits are the word characters",
                                                       keys({"0zA9aZ1_x", home, ctrlRight}),     "0zA9aZ1_x", 8},

      {"Ctrl+End deletes to the end",                  keys({"abcdef", left, left, left, insert, ctrlEnd}), "abc", 3},
      {"Esc empties the line",                         keys({"abc", left, insert, escape}),      "", 0},
      {"typing goes on from the start after Esc",      keys({"abc", escape, "de"}),              "de", 2},
      {"Ctrl+U empties the line",                      keys({"abc", left, insert, ctrlU}),       "", 0},

      {"Tab at 3 writes 5 blanks",                     keys({"abc", tab}),                       "abc     ", 8},
      {"Tab at 8 writes 8 blanks",                     keys({"abcdefgh", tab}),                  "abcdefgh        ", 16},
      {"Tab overwrites",                               keys({"abcdefghij", home, tab}),          "        ij", 8},
      {"Tab inserts in insert mode and keeps it",      keys({"abc", home, insert, tab}),         "        abc", 8, inserting},

      {"Ctrl+J is ignored but ends insert mode",       keys({"abcd", left, insert, lineFeed, "x"}), "abcx", 4},
      {"F1 to F12, Ctrl+T and unknown keys are ignored",
       keys({"ab", left, insert, ctrlT, f1, f1 + 1, f1 + 2, f1 + 3, f1 + 4, f1 + 5, f1 + 6, f1 + 7,
             f1 + 8, f1 + 9, f1 + 10, f12, unknown}),                                            "ab", 1, inserting},

      {"Enter finishes with the cursor anywhere",      keys({"ab", home, enter}),                "ab", 0, overwriting, 0, finished},
      {"Ctrl+C breaks",                                keys({"ab", ctrlC}),                      "ab", 2, overwriting, 0, broken},
      {"Ctrl+Break breaks",                            keys({"ab", ctrlBreak}),                  "ab", 2, overwriting, 0, broken},
      {"Enter ends insert mode",                       keys({"ab", insert, enter}),              "ab", 2, overwriting, 0, finished},
      {"Ctrl+C ends insert mode",                      keys({"ab", insert, ctrlC}),              "ab", 2, overwriting, 0, broken},
      {"Ctrl+Break ends insert mode",                  keys({"ab", insert, ctrlBreak}),          "ab", 2, overwriting, 0, broken},

      {"255 characters are taken",                     keys({as(255)}),                          as(255), 255},
      {"Enter takes the last group of 255",            keys({as(255), enter}),                   as(255), 255, overwriting, 0, finished},
      {"a 256th character is refused",                 keys({as(255), end, "b"}),                as(255), 255, overwriting, 1},
      {"Right at 255 is refused",                      keys({as(255), right}),                   as(255), 255, overwriting, 1},
      {"Tab past 255 is refused",                      keys({as(250), tab}),                     as(250), 250, overwriting, 1},
      {"inserting into 255 is refused",                keys({as(255), home, insert, "x"}),       as(255), 0, inserting, 1},
      {"overwriting inside 255 is taken",              keys({as(255), home, "xyz"}),             "xyz" + as(252), 3},
      {"a short group after 250 is taken",             keys({as(250), home, "bbbbbb"}),          as(6, 'b') + as(244), 6},
      {"256 in one run: the 16th group of 16 is refused whole",
                                                       keys({as(256)}),                          as(240), 240, overwriting, 1, EditOutcome::editing, true},
      {"a group of 16 passing 255 is refused whole",   keys({as(250), end, as(16, 'b')}),        as(250), 250, overwriting, 1, EditOutcome::editing, true},
  };

  // Each beep key after the same start: one beep, and the line, the cursor and insert mode as
  // they were.
  const std::pair<const char*, Key> beepKeys[] = {
      {"Ctrl+2", ctrl2},       {"Ctrl+G", bell},              {"Ctrl+L", formFeed},
      {"Ctrl+^", ctrlCaret},   {"Ctrl+_", ctrlUnderscore},    {"Up", up},
      {"Down", down},          {"PgUp", pageUp},              {"PgDn", pageDown},
      {"Shift+Tab", shiftTab}, {"Ctrl+Home", ctrlHome},       {"Ctrl+PgUp", ctrlPageUp},
      {"Ctrl+PgDn", ctrlPageDown}, {"Ctrl+PrtSc", ctrlPrintScreen},
      {"Alt with a letter or digit", altLetterOrDigit},
      {"a function key with Shift, Ctrl or Alt", modifiedFunctionKey},
  };
  // clang-format on
  for (const auto& [name, beepKey] : beepKeys) {
    // The start is chosen so that a side effect shows: at 2 in "abc" the cursor can move either
    // way and there is a character to delete on both sides, and insert mode is on, so a key that
    // ended it would not pass unnoticed.
    cases.push_back({std::string(name) + " only beeps", keys({"abc", left, insert, beepKey}), "abc",
                     2, inserting, 1});
  }
  return cases;
}

}  // namespace

// The reference stays good until the program's static objects are destroyed, and it is const, so
// one test cannot change the rows another will see.
const std::vector<KeyCase>& keyCases() {
  // Building inside the function lets another file's static initializer ask for the cases safely;
  // a namespace-scope vector might not be constructed yet. The language also makes the first
  // call's construction happen once when threads race.
  static const std::vector<KeyCase> cases = makeKeyCases();
  return cases;
}

}  // namespace korvane::testing
