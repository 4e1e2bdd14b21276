#include "terminal/terminal_keys.h"

#include <map>
#include <stdexcept>

namespace korvane::testing {

std::string xtermKey(const std::string& name) {
  static const std::map<std::string, std::string> keys{
      {"Home", "\x1b[H"},        {"End", "\x1b[F"},         {"IC", "\x1b[2~"},
      {"DC", "\x1b[3~"},         {"PPage", "\x1b[5~"},      {"NPage", "\x1b[6~"},
      {"Up", "\x1b[A"},          {"Down", "\x1b[B"},        {"Right", "\x1b[C"},
      {"Left", "\x1b[D"},        {"C-Left", "\x1b[1;5D"},   {"C-Right", "\x1b[1;5C"},
      {"C-End", "\x1b[1;5F"},    {"C-Home", "\x1b[1;5H"},   {"C-PPage", "\x1b[5;5~"},
      {"C-NPage", "\x1b[6;5~"},  {"BTab", "\x1b[Z"},        {"BSpace", "\x7f"},
      {"Tab", "\t"},             {"Enter", "\r"},           {"Escape", "\x1b"},
      {"F1", "\x1bOP"},          {"F2", "\x1bOQ"},          {"F3", "\x1bOR"},
      {"F4", "\x1bOS"},          {"F5", "\x1b[15~"},        {"F6", "\x1b[17~"},
      {"F7", "\x1b[18~"},        {"F8", "\x1b[19~"},        {"F9", "\x1b[20~"},
      {"F10", "\x1b[21~"},       {"F11", "\x1b[23~"},       {"F12", "\x1b[24~"},
      {"S-F1", "\x1b[1;2P"},     {"C-F2", "\x1b[1;5Q"},     {"M-F3", "\x1b[1;3R"},
      {"S-F5", "\x1b[15;2~"},    {"C-F12", "\x1b[24;5~"},   {"M-a", "\x1b" "a"},
      {"M-5", "\x1b" "5"},       {"C-Space", std::string(1, '\0')},
      {"C-c", "\x03"},           {"C-g", "\x07"},           {"C-l", "\x0c"},
      {"C-^", "\x1e"},           {"C-_", "\x1f"},           {"C-t", "\x14"},
      {"C-j", "\x0a"},           {"C-q", "\x11"},           {"C-s", "\x13"},
      {"C-v", "\x16"},           {"C-o", "\x0f"},           {"C-u", "\x15"},
  };
  auto found = keys.find(name);
  if (found == keys.end()) throw std::invalid_argument("no xterm bytes for " + name);
  return found->second;
}

void press(TmuxSession& session, const TerminalKind& kind, const std::vector<std::string>& names) {
  if (!kind.xtermBytes) {
    session.keys(names);
    return;
  }
  std::string bytes;
  for (const auto& name : names) bytes += xtermKey(name);
  session.bytes(bytes);
}

}  // namespace korvane::testing
