#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "terminal/tmux_session.h"

namespace korvane::testing {

// How a terminal sends its keys: tmux's own encoding (the keys sent by name, as a person
// typing into a tmux pane produces them), or the bytes an xterm sends for them.
struct TerminalKind {
  const char* name;
  const char* term;  // TERM in the pane
  bool xtermBytes;
};

inline void PrintTo(const TerminalKind& kind, std::ostream* out) { *out << kind.name; }

// The bytes xterm sends for a tmux key name (normal cursor mode, PC-style function keys).
std::string xtermKey(const std::string& name);

// Presses the keys as the terminal kind sends them.
void press(TmuxSession& session, const TerminalKind& kind, const std::vector<std::string>& names);

}  // namespace korvane::testing
