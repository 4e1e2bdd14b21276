#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/keys.h"

namespace korvane {

// Turns the bytes a terminal sends for its keys into Keys. It knows no clock: the caller says
// when no more bytes came in time (timeout()), which is what tells a lone Esc from the start of
// a sequence. An unfinished sequence is kept for the next bytes; a sequence that names no key of
// the editor is consumed whole and gives nothing.
//
// Understood: the CSI (ESC [) and SS3 (ESC O) forms of xterm, VT220, rxvt, the Linux console,
// screen and tmux for the arrows, Home, End, Ins, Del, PgUp, PgDn, F1 to F12 and Shift+Tab, with
// xterm's modifier parameter (;2 Shift, ;3 Alt, ;5 Ctrl and their sums), rxvt's $ ^ @ finals and
// lower-case arrows, ESC before a sequence as Alt, and ESC Tab (the Linux console's Shift+Tab).
// ESC before any other key is one Alt chord with that key, a character of several UTF-8 bytes
// included: ESC followed by a byte before the timeout is never a lone Esc. Single bytes: 127 and
// 8 are Backspace, NUL is Ctrl+2, 13 is Enter, every other byte is its own code.
class KeyDecoder {
 public:
  std::vector<Key> feed(std::string_view bytes);

  // No byte followed in time: a pending Esc is a lone Esc; ESC O alone is Alt+O; any other
  // unfinished sequence or chord (ESC ESC is Alt+Esc) is dropped.
  std::vector<Key> timeout();

  bool pending() const { return !sequence_.empty(); }
  void reset() { sequence_.clear(); }

 private:
  void decodeSequence(std::vector<Key>& keys);
  void restart(std::string rest, std::vector<Key>& keys);  // decodes `rest` afresh

  std::string sequence_;  // an escape sequence not finished yet, from its ESC on
};

}  // namespace korvane
