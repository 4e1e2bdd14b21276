#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "console/terminal/keys.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {

// A terminal the program runs on: the TERM its pane gives it, and how it sends its keys: tmux's
// own encoding (the keys sent by name, as a person typing into a tmux pane produces them), or the
// bytes an xterm sends for them.
struct TerminalKind {
  std::string term;
  bool xtermBytes = false;
  bool movesCursor = true;  // whether the program may move the cursor, as TERM tells it
};

inline void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << "TERM=" << kind.term; }

// The kind as a test parameter's name: its TERM in the letters a name may hold, "TERM_dumb".
std::string testName(const TerminalKind& kind);

// The bytes xterm sends for a tmux key name (normal cursor mode, PC-style function keys).
std::string xtermKey(const std::string& name);

// Presses the keys as the terminal kind sends them.
void press(TmuxSession& session, const TerminalKind& kind, const std::vector<std::string>& names);

// The terminal keys, by tmux name, that give the line editor `key`: the named key and its Ctrl
// letter where the editor takes both (Home and Ctrl+K), several members of a family that the
// editor takes as one key (Alt+a, Alt+5), one key where the editor has no use for a family (Ctrl+Up
// for any other key). None for a key a terminal cannot send: Ctrl+Break, Ctrl+PrtSc, 127 (what a
// terminal sends for Backspace) and the bytes from 128 up, which a UTF-8 terminal does not send
// alone. Printable characters are typed as text, not pressed.
std::vector<std::string> terminalKeyNames(Key key);

}  // namespace korvane::testing
