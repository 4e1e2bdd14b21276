#include "console/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

using Keys = std::vector<Key>;

// Every split of the bytes into two reads gives the same keys as one read.
Keys decodeSplit(std::string_view bytes, std::size_t at) {
  KeyDecoder decoder;
  Keys keys = decoder.feed(bytes.substr(0, at));
  Keys rest = decoder.feed(bytes.substr(at));
  keys.insert(keys.end(), rest.begin(), rest.end());
  return keys;
}

struct Case {
  std::string_view bytes;
  Keys keys;
};

TEST(KeyDecoder, NamesTheKeysOfEveryTerminal) {
  // clang-format off
  const Case cases[] = {
      // single bytes
      {"a", {'a'}}, {"\x7f", {key::backspace}}, {"\x08", {key::backspace}},
      {std::string_view("\0", 1), {key::ctrl2}}, {"\r", {key::enter}}, {"\n", {key::lineFeed}},
      {"\x03", {key::ctrlC}}, {"\x11\x13\x16\x0f", {17, 19, 22, 15}}, {"\xe9\xff", {0xE9, 0xFF}},
      // arrows: xterm normal and application mode, rxvt Shift and Ctrl forms
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {key::up, key::down, key::right, key::left}},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", {key::up, key::down, key::right, key::left}},
      {"\x1b[a\x1b[c\x1b[d", {key::up, key::right, key::left}},
      {"\x1bOc\x1bOd", {key::ctrlRight, key::ctrlLeft}},
      {"\x1bOa\x1bOb", {}},  // rxvt Ctrl+Up, Ctrl+Down: nothing in the editor's table
      // Home and End in all their forms
      {"\x1b[H\x1bOH\x1b[1~\x1b[7~", {key::home, key::home, key::home, key::home}},
      {"\x1b[F\x1bOF\x1b[4~\x1b[8~", {key::end, key::end, key::end, key::end}},
      // the editing block
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key::insert, key::del, key::pageUp, key::pageDown}},
      // xterm modifiers: ;2 Shift, ;3 Alt, ;5 Ctrl
      {"\x1b[1;5D\x1b[1;5C\x1b[1;5F\x1b[1;5H", {key::ctrlLeft, key::ctrlRight, key::ctrlEnd, key::ctrlHome}},
      {"\x1b[5;5~\x1b[6;5~", {key::ctrlPageUp, key::ctrlPageDown}},
      {"\x1b[1;2D\x1b[1;2C\x1b[1;2H\x1b[3;2~", {key::left, key::right, key::home, key::del}},
      {"\x1b[1;3D\x1b[1;3A\x1b[3;5~\x1b[1;5A", {}},  // Alt+Left, Alt+Up, Ctrl+Del, Ctrl+Up
      {"\x1bO5D\x1bO5C", {key::ctrlLeft, key::ctrlRight}},  // older xterm, PuTTY
      // rxvt's $ (Shift), ^ (Ctrl) and @ (Ctrl+Shift) finals
      {"\x1b[7^\x1b[8^\x1b[5^\x1b[6^", {key::ctrlHome, key::ctrlEnd, key::ctrlPageUp, key::ctrlPageDown}},
      {"\x1b[2^\x1b[3^", {}},
      {"\x1b[7$\x1b[8$\x1b[2$", {key::home, key::end, key::insert}},
      {"\x1b[11^\x1b[11@\x1b[24$", {key::modifiedFunctionKey, key::modifiedFunctionKey, key::modifiedFunctionKey}},
      // Shift+Tab
      {"\x1b[Z", {key::shiftTab}},
      {"\x1b[1;2Z\x1b[1;5Z\x1b[1;6Z\x1b[1;3Z", {key::shiftTab}},  // Ctrl and Alt make nothing of it
      // function keys: xterm SS3 and CSI, VT220 and rxvt, the Linux console
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", {key::f1, key::f1 + 1, key::f1 + 2, key::f1 + 3}},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {key::f1, key::f1 + 1, key::f1 + 2, key::f1 + 3, key::f1 + 4}},
      {"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
       {key::f1 + 5, key::f1 + 6, key::f1 + 7, key::f1 + 8, key::f1 + 9, key::f1 + 10, key::f12}},
      {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {key::f1, key::f1 + 1, key::f1 + 2, key::f1 + 3, key::f1 + 4}},
      {"\x1b[1;2P\x1b[1;5Q\x1b[15;2~\x1b[24;3~\x1bO2S\x1b[25~\x1b[34~",
       {key::modifiedFunctionKey, key::modifiedFunctionKey, key::modifiedFunctionKey,
        key::modifiedFunctionKey, key::modifiedFunctionKey, key::modifiedFunctionKey,
        key::modifiedFunctionKey}},
      // keypad Enter in application mode
      {"\x1bOM", {key::enter}},
      // Alt: ESC before a letter or digit; before a sequence, the Alt form of that key
      {"\x1b" "a\x1bZ\x1b" "7", {key::altLetterOrDigit, key::altLetterOrDigit, key::altLetterOrDigit}},
      {"\x1b.\x1b\x7f", {}},
      {"\x1b\x1b[D\x1b\x1bOP", {key::modifiedFunctionKey}},  // rxvt Alt+Left, Alt+F1
      // ESC and any other key at once: one Alt chord, which the editor ignores. Alt+Enter,
      // Alt+Backspace (8 and 127), Alt+Esc, Alt with punctuation, a blank or a control key,
      // Alt with a key's sequence, Alt with a character of several UTF-8 bytes.
      {"\x1b\r", {}}, {"\x1b\x08\x1b\x7f", {}}, {"\x1b\x1b", {}}, {"\x1b.\x1b \x1b~", {}},
      {"\x1b\x15\x1b\x0b\x1b\x1d\x1b\n", {}}, {std::string_view("\x1b\0", 2), {}},
      {"\x1b\x1b[A\x1b[1;3H\x1bO3D", {}}, {"\x1b\xc3\xa9\x1b\xe2\x82\xac\x1b\xf0\x9f\x98\x80", {}},
      // what follows a chord is a key of its own
      {"\x1b\ra", {'a'}}, {"\x1b\x1bx", {'x'}}, {"\x1b\x1b\x1b[D", {key::left}},
      {"\x1b\xc3z", {'z'}}, {"\x1b\xe9\r", {key::enter}},
      // ESC Tab is Shift+Tab (the Linux console's), and Ctrl+C breaks with Alt too
      {"\x1b\t", {key::shiftTab}}, {"\x1b\x03", {key::ctrlC}}, {"\x1b\x1b\x03", {key::ctrlC}},
      // unknown sequences are consumed whole
      {"\x1b[200~x", {'x'}}, {"\x1b[?1;2cx", {'x'}}, {"\x1b[Ix\x1b[Oy", {'x', 'y'}},
      {"\x1b[99~\x1b[1;5X\x1bOx\x1b[[Zq", {'q'}},
      // a byte that cannot be in a sequence ends it, and counts itself
      {"\x1b[1\x03", {key::ctrlC}}, {"\x1b[\xe9", {0xE9}}, {"\x1bO;\r", {key::enter}},
  };
  // clang-format on
  for (const auto& c : cases) {
    for (std::size_t at = 0; at <= c.bytes.size(); ++at) {
      EXPECT_EQ(decodeSplit(c.bytes, at), c.keys)
          << testing::PrintToString(std::string(c.bytes)) << " split at " << at;
    }
  }
}

TEST(KeyDecoder, KeepsAnUnfinishedSequenceUntilItsEndOrTheTimeout) {
  // clang-format off
  struct TimeoutCase {
    std::string_view bytes;
    Keys beforeTimeout;
    Keys atTimeout;
  } cases[] = {
      {"\x1b", {}, {key::escape}},
      {"ab\x1b", {'a', 'b'}, {key::escape}},
      {"\x1b\x1b", {}, {}},  // Alt+Esc
      {"\x1b\xc3", {}, {}},  // Alt with the start of a character
      {"\x1bO", {}, {key::altLetterOrDigit}},
      {"\x1b[", {}, {}},
      {"\x1b[1;5", {}, {}},
      {"\x1b[[", {}, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.feed(c.bytes), c.beforeTimeout)
        << testing::PrintToString(std::string(c.bytes));
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(decoder.timeout(), c.atTimeout) << testing::PrintToString(std::string(c.bytes));
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(decoder.feed("z"), Keys{'z'});  // nothing of the dropped sequence is left over
  }
}

TEST(KeyDecoder, DropsAnEndlessSequenceAndAPendingOneOnReset) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed("\x1b[" + std::string(100, '1') + "~a"), Keys{'a'});
  EXPECT_EQ(decoder.feed("\x1bO" + std::string(100, '5') + "Db"), Keys{'b'});
  decoder.feed("\x1b[1;");
  decoder.reset();
  EXPECT_FALSE(decoder.pending());
  EXPECT_EQ(decoder.feed("5D"), (Keys{'5', 'D'}));
}

}  // namespace
}  // namespace korvane
