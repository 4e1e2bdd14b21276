/*
 * Checks how Windows console key records become editor keys: keyOfRecord turns one record into a
 * key or nothing, and keysOfRecord turns it into a list with repeats. The first test walks a table
 * of presses, each with a virtual key, a character and modifier bits, and compares the result with
 * the expected key. Several cases differ from another in one field, which pins down the field that
 * decides. Releases and repeat counts stay out of the table; the two later tests build those
 * records by hand, with the fields in order.
 */
#include "console/host/windows/windows_key_records.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

namespace ck = control_key;

constexpr std::uint32_t leftCtrl = ck::leftCtrl;
// A bit of its own, so the mapping has to accept either Ctrl: character 3 gives key::ctrlC with
// this bit as well as with leftCtrl, and Ctrl+Right is tested with this one.
constexpr std::uint32_t rightCtrl = ck::rightCtrl;
// Alt turns a letter or digit into key::altLetterOrDigit and a function key into
// key::modifiedFunctionKey, but gives nothing with '=' or Left. Ctrl+C still breaks when this bit
// is set too.
constexpr std::uint32_t leftAlt = ck::leftAlt;
// Shift matters for few keys: it turns Tab into key::shiftTab and F1 into
// key::modifiedFunctionKey, while Shift+Left stays key::left. For letters the character already
// carries the case.
constexpr std::uint32_t shift = ck::shift;
// Windows reports AltGr as right Alt together with left Ctrl. The pair must be told from a real
// Alt chord: Q with '@' and both bits types '@', while X with right Alt alone is
// key::altLetterOrDigit.
constexpr std::uint32_t altGr = ck::rightAlt | ck::leftCtrl;
// Windows sets this bit for the separate cursor block and leaves it clear for the same keys on the
// keypad. The mapping must not depend on it for Home: 0x24 gives key::home with the bit and
// without it.
constexpr std::uint32_t enhanced = ck::enhanced;
// A lock state, not a modifier: the keypad's 7 with this bit set still types its plain character
// '7'.
constexpr std::uint32_t numLock = ck::numLock;

// Virtual key codes of the digit keys equal the ASCII codes of '0' to '9', so the cast is the
// whole conversion: '2' gives 0x32.
constexpr std::uint16_t vkDigit(char digit) { return static_cast<std::uint16_t>(digit); }
// Pass capitals, also for a key that types a small letter: letter keys have the codes of 'A' to
// 'Z'. A small 'a' would give 0x61, which is the keypad's 1.
constexpr std::uint16_t vkLetter(char letter) { return static_cast<std::uint16_t>(letter); }

// The console's records for the keys of the editor's table, as a Windows console with a US
// layout gives them: virtual key, character, control key state.
TEST(KeyOfRecord, MapsEachKeyPressOntoTheEditorsKey) {
  struct Case {
    // Printed when the case fails, as the loop gives no other hint of which row it was on.
    const char* what;
    // Decides where the character is 0: 0x1B without a character is still key::escape, and 0x25 is
    // key::left.
    std::uint16_t virtualKey;
    // Unsigned, so that a code page byte such as 0xE9 stays 233 and does not turn negative on its
    // way to a Key. A nonzero value can outrank the virtual key: Ctrl with the 2 key is key::ctrl2
    // for 0, but Key{0xE9} when the layout types 0xE9.
    unsigned char character;
    // Modifier and lock bits combined with |, as in leftCtrl | shift; 0 means that none is held.
    std::uint32_t state;
    // Empty when the press gives the editor nothing, as Shift alone does. That differs from
    // key::unknown, which is a key the editor receives, as for F13 or Ctrl+1.
    std::optional<Key> key;
  };
  // clang-format off
  const Case cases[] = {
      // Characters, Ctrl letters and the control keys that send a code.
      {"a",                 vkLetter('A'), 'a',  0,                 Key{'a'}},
      {"Shift+a",           vkLetter('A'), 'A',  shift,             Key{'A'}},
      {"caps lock changes nothing of the mapping",
                            vkLetter('A'), 'A',  ck::capsLock,      Key{'A'}},
      {"a code page byte",  0xDE,          0xE9, 0,                 Key{0xE9}},
      {"AltGr types its character",
                            vkLetter('Q'), '@',  altGr,             Key{'@'}},
      {"a digit on the keypad with NumLock",
                            0x67,          '7',  numLock,           Key{'7'}},
      {"Ctrl+C",            vkLetter('C'), 3,    leftCtrl,          key::ctrlC},
      {"right Ctrl+C",      vkLetter('C'), 3,    rightCtrl,         key::ctrlC},
      {"Ctrl+A is typed",   vkLetter('A'), 1,    leftCtrl,          Key{1}},
      {"Ctrl+K is Home",    vkLetter('K'), 11,   leftCtrl,          key::home},
      {"Enter",             0x0D,          13,   0,                 key::enter},
      {"Ctrl+Enter is Ctrl+J",
                            0x0D,          10,   leftCtrl,          key::lineFeed},
      {"Backspace",         0x08,          8,    0,                 key::backspace},
      {"Ctrl+Backspace types 127",
                            0x08,          127,  leftCtrl,          Key{127}},
      {"Tab",               0x09,          9,    0,                 key::tab},
      {"Shift+Tab",         0x09,          9,    shift,             key::shiftTab},
      {"Esc",               0x1B,          27,   0,                 key::escape},
      {"Esc without its character",
                            0x1B,          0,    0,                 key::escape},
      {"Enter without its character",
                            0x0D,          0,    0,                 key::enter},
      {"Backspace without its character",
                            0x08,          0,    0,                 key::backspace},
      {"Tab without its character",
                            0x09,          0,    0,                 key::tab},
      {"Ctrl+[ is Esc",     0xDB,          27,   leftCtrl,          key::escape},
      {"Ctrl+\\ is Right",  0xDC,          28,   leftCtrl,          key::right},
      {"Ctrl+] is Left",    0xDD,          29,   leftCtrl,          key::left},
      {"Ctrl+2",            vkDigit('2'),  0,    leftCtrl,          key::ctrl2},
      {"Ctrl+Shift+2 (Ctrl+@)",
                            vkDigit('2'),  0,    leftCtrl | shift,  key::ctrl2},
      {"Ctrl+6 is Ctrl+^",  vkDigit('6'),  0,    leftCtrl,          key::ctrlCaret},
      {"Ctrl+^ with its character",
                            vkDigit('6'),  30,   leftCtrl | shift,  key::ctrlCaret},
      {"Ctrl+- is Ctrl+_",  0xBD,          0,    leftCtrl,          key::ctrlUnderscore},
      {"Ctrl+_ with its character",
                            0xBD,          31,   leftCtrl | shift,  key::ctrlUnderscore},
      // A layout that types a character of its own on those keys with Ctrl types it.
      {"Ctrl with the 2 key typing a layout's character",
                            vkDigit('2'),  0xE9, leftCtrl,          Key{0xE9}},
      {"Ctrl with the 6 key typing a layout's character",
                            vkDigit('6'),  '-',  leftCtrl,          Key{'-'}},
      {"Ctrl with the minus key typing a layout's character",
                            0xBD,          ')',  leftCtrl,          Key{')'}},
      // The keys without a character.
      {"Ctrl+Break",        0x03,          0,    leftCtrl,          key::ctrlBreak},
      {"Ins",               0x2D,          0,    enhanced,          key::insert},
      {"Del",               0x2E,          0,    enhanced,          key::del},
      {"Home",              0x24,          0,    enhanced,          key::home},
      {"End",               0x23,          0,    enhanced,          key::end},
      {"Left",              0x25,          0,    enhanced,          key::left},
      {"Right",             0x27,          0,    enhanced,          key::right},
      {"Up",                0x26,          0,    enhanced,          key::up},
      {"Down",              0x28,          0,    enhanced,          key::down},
      {"PgUp",              0x21,          0,    enhanced,          key::pageUp},
      {"PgDn",              0x22,          0,    enhanced,          key::pageDown},
      {"Home on the keypad without NumLock",
                            0x24,          0,    0,                 key::home},
      {"Shift+Left is Left",
                            0x25,          0,    shift | enhanced,  key::left},
      {"Ctrl+Left",         0x25,          0,    leftCtrl | enhanced, key::ctrlLeft},
      {"Ctrl+Right",        0x27,          0,    rightCtrl | enhanced, key::ctrlRight},
      {"Ctrl+Home",         0x24,          0,    leftCtrl | enhanced, key::ctrlHome},
      {"Ctrl+End",          0x23,          0,    leftCtrl | enhanced, key::ctrlEnd},
      {"Ctrl+PgUp",         0x21,          0,    leftCtrl | enhanced, key::ctrlPageUp},
      {"Ctrl+PgDn",         0x22,          0,    leftCtrl | enhanced, key::ctrlPageDown},
      {"Ctrl+PrtSc",        0x2C,          0,    leftCtrl | enhanced, key::ctrlPrintScreen},
      {"F1",                0x70,          0,    0,                 key::f1},
      {"F5",                0x74,          0,    0,                 key::f1 + 4},
      {"F12",               0x7B,          0,    0,                 key::f12},
      {"Shift+F1",          0x70,          0,    shift,             key::modifiedFunctionKey},
      {"Ctrl+F12",          0x7B,          0,    leftCtrl,          key::modifiedFunctionKey},
      {"Alt+F4",            0x73,          0,    leftAlt,           key::modifiedFunctionKey},
      {"Alt+x",             vkLetter('X'), 'x',  leftAlt,           key::altLetterOrDigit},
      {"Alt+7",             vkDigit('7'),  '7',  leftAlt,           key::altLetterOrDigit},
      {"Alt+A",             vkLetter('A'), 'a',  leftAlt,           key::altLetterOrDigit},
      {"Alt+Z",             vkLetter('Z'), 'z',  leftAlt,           key::altLetterOrDigit},
      {"Alt+0",             vkDigit('0'),  '0',  leftAlt,           key::altLetterOrDigit},
      {"Alt+9",             vkDigit('9'),  '9',  leftAlt,           key::altLetterOrDigit},
      {"right Alt alone with a letter",
                            vkLetter('X'), 'x',  ck::rightAlt,      key::altLetterOrDigit},
      {"Ctrl+Alt+C breaks", vkLetter('C'), 3,    leftAlt | leftCtrl, key::ctrlC},
      {"F13 and other keys without a character",
                            0x7C,          0,    0,                 key::unknown},
      {"Ctrl+1",            vkDigit('1'),  0,    leftCtrl,          key::unknown},
      // Keys that mean nothing to the editor.
      {"Shift alone",       0x10,          0,    shift,             std::nullopt},
      {"Ctrl alone",        0x11,          0,    leftCtrl,          std::nullopt},
      {"Alt alone",         0x12,          0,    leftAlt,           std::nullopt},
      {"right Ctrl alone",  0xA3,          0,    rightCtrl,         std::nullopt},
      {"caps lock",         0x14,          0,    ck::capsLock,      std::nullopt},
      {"the Windows key",   0x5B,          0,    0,                 std::nullopt},
      {"Alt+Left",          0x25,          0,    leftAlt | enhanced, std::nullopt},
      {"Ctrl+Up",           0x26,          0,    leftCtrl | enhanced, std::nullopt},
      {"Ctrl+Del",          0x2E,          0,    leftCtrl | enhanced, std::nullopt},
      {"Alt with a sign",   0xBB,          '=',  leftAlt,           std::nullopt},
      {"Ctrl+Shift+Tab",    0x09,          9,    leftCtrl | shift,  std::nullopt},
      {"Ctrl+Shift+Tab without its character",
                            0x09,          0,    leftCtrl | shift,  std::nullopt},
      {"Alt+Shift+Tab",     0x09,          9,    leftAlt | shift,   std::nullopt},
      {"PrtSc alone",       0x2C,          0,    enhanced,          std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The press flag and the repeat count keep their defaults. The table relies on the default
    // being a press, because a released 'a' gives no key.
    KeyRecord record;
    record.virtualKey = c.virtualKey;
    record.character = c.character;
    record.controlKeys = c.state;
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(keyOfRecord(record), c.key) << c.what;
  }
}

// A release gives a key when it is Alt's own (0x12) and carries a character; both conditions are
// tried by leaving one out.
TEST(KeyOfRecord, ReleasesGiveNothingButAltsAfterAKeypadNumber) {
  // The fields in order: pressed or not, repeat count, virtual key, character, control key state.
  KeyRecord release{false, 1, vkLetter('A'), 'a', 0};
  EXPECT_EQ(keyOfRecord(release), std::nullopt);
  // Alt held while 2, 3, 3 are typed on the keypad: the character comes with Alt's release.
  KeyRecord keypadNumber{false, 1, 0x12, 0xE9, 0};
  // The digits 2, 3, 3 spell 233, which is 0xE9.
  EXPECT_EQ(keyOfRecord(keypadNumber), Key{0xE9});
  KeyRecord altReleased{false, 1, 0x12, 0, 0};
  // An ordinary Alt release has character 0. Taking it for a key would add a stray key after each
  // Alt chord.
  EXPECT_EQ(keyOfRecord(altReleased), std::nullopt);
}

// The list is the record's one key written out as many times as its count, with 0 treated as 1.
TEST(KeysOfRecord, RepeatsTheKeyAsOftenAsTheRecordSays) {
  EXPECT_EQ(keysOfRecord({true, 3, vkLetter('B'), 'b', 0}), (std::vector<Key>{'b', 'b', 'b'}));
  // Repeats work from the mapped key, not from the character, which is 0 here.
  EXPECT_EQ(keysOfRecord({true, 2, 0x25, 0, enhanced}), (std::vector<Key>{key::left, key::left}));
  // A count of 0 must not swallow the press: one 'b' still arrives.
  EXPECT_EQ(keysOfRecord({true, 0, vkLetter('B'), 'b', 0}), (std::vector<Key>{'b'}));
  // Without a key there is nothing to repeat, so a count of 4 gives an empty list and not four
  // empty entries.
  EXPECT_TRUE(keysOfRecord({true, 4, 0x10, 0, shift}).empty());
}

}  // namespace
}  // namespace korvane
