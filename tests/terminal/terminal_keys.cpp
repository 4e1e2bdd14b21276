/*
 * Translates between three ways of naming a key: the line editor's key values, tmux's key names,
 * and the bytes an xterm sends. A test can take the names for an editor key from one function and
 * hand them to the pressing one, which sends them through tmux by name or first turns them into
 * xterm bytes, as the terminal kind asks. A name with no known bytes throws, so a mistyped key
 * fails loudly instead of pressing nothing.
 */
#include "terminal/terminal_keys.h"

#include <cctype>
#include <map>
#include <stdexcept>

namespace korvane::testing {

std::string xtermKey(const std::string& name) {
  // clang-format off
  static const std::map<std::string, std::string> keys{
      {"Home", "\x1b[H"},        {"End", "\x1b[F"},         {"IC", "\x1b[2~"},
      {"DC", "\x1b[3~"},         {"PPage", "\x1b[5~"},      {"NPage", "\x1b[6~"},
      {"Up", "\x1b[A"},          {"Down", "\x1b[B"},        {"Right", "\x1b[C"},
      {"Left", "\x1b[D"},        {"C-Left", "\x1b[1;5D"},   {"C-Right", "\x1b[1;5C"},
      {"C-End", "\x1b[1;5F"},    {"C-Home", "\x1b[1;5H"},   {"C-PPage", "\x1b[5;5~"},
      {"C-NPage", "\x1b[6;5~"},  {"C-Up", "\x1b[1;5A"},     {"BTab", "\x1b[Z"},
      {"BSpace", "\x7f"},        {"Tab", "\t"},             {"Enter", "\r"},
      {"Escape", "\x1b"},        {"F1", "\x1bOP"},          {"F2", "\x1bOQ"},
      {"F3", "\x1bOR"},          {"F4", "\x1bOS"},          {"F5", "\x1b[15~"},
      {"F6", "\x1b[17~"},        {"F7", "\x1b[18~"},        {"F8", "\x1b[19~"},
      {"F9", "\x1b[20~"},        {"F10", "\x1b[21~"},       {"F11", "\x1b[23~"},
      {"F12", "\x1b[24~"},       {"S-F1", "\x1b[1;2P"},     {"C-F2", "\x1b[1;5Q"},
      {"M-F3", "\x1b[1;3R"},     {"S-F5", "\x1b[15;2~"},    {"C-F12", "\x1b[24;5~"},
      {"M-a", "\x1b" "a"},       {"M-5", "\x1b" "5"},       {"C-Space", std::string(1, '\0')},
  };
  // clang-format on
  auto found = keys.find(name);
  // The table goes before the Ctrl rule below, which handles three-character names only: "C-m"
  // becomes 0x6D & 0x1F = 0x0D, the same byte as Enter.
  if (found != keys.end()) return found->second;
  // Ctrl with a letter or one of @ [ \ ] ^ _ sends that character's low five bits.
  if (name.size() == 3 && name.starts_with("C-"))
    return std::string(1, static_cast<char>(name[2] & 0x1F));
  throw std::invalid_argument("no xterm bytes for " + name);
}

std::string testName(const TerminalKind& kind) {
  // The prefix stays as it is and every other character that is no letter or digit becomes an
  // underscore: "tmux-256color" gives "TERM_tmux_256color".
  std::string name = "TERM_" + kind.term;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

void press(TmuxSession& session, const TerminalKind& kind, const std::vector<std::string>& names) {
  if (!kind.xtermBytes) {
    session.keys(names);
    return;
  }
  // All the keys are joined and sent in one call, so the bytes of one sequence follow each other
  // in a single tmux command.
  std::string bytes;
  for (const auto& name : names) bytes += xtermKey(name);
  session.bytes(bytes);
}

std::vector<std::string> terminalKeyNames(Key key) {
  // clang-format off
  static const std::map<Key, std::vector<std::string>> names{
      {key::enter, {"Enter", "C-m"}},       {key::backspace, {"BSpace", "C-h"}},
      {key::tab, {"Tab", "C-i"}},           {key::insert, {"IC", "C-r"}},
      {key::left, {"Left", "C-]"}},         {key::right, {"Right", "C-\\"}},
      {key::home, {"Home", "C-k"}},         {key::end, {"End", "C-n"}},
      {key::ctrlLeft, {"C-Left", "C-b"}},   {key::ctrlRight, {"C-Right", "C-f"}},
      {key::ctrlEnd, {"C-End", "C-e"}},     {key::escape, {"Escape"}},
      {key::del, {"DC"}},                   {key::ctrl2, {"C-Space"}},
      {key::up, {"Up"}},                    {key::down, {"Down"}},
      {key::pageUp, {"PPage"}},             {key::pageDown, {"NPage"}},
      {key::shiftTab, {"BTab"}},            {key::ctrlHome, {"C-Home"}},
      {key::ctrlPageUp, {"C-PPage"}},       {key::ctrlPageDown, {"C-NPage"}},
      {key::altLetterOrDigit, {"M-a", "M-5"}},
      {key::modifiedFunctionKey, {"S-F1", "C-F2", "M-F3", "S-F5", "C-F12"}},
      {key::unknown, {"C-Up"}},
  };
  // clang-format on
  if (auto found = names.find(key); found != names.end()) return found->second;
  // This counts on f1 to f12 having consecutive values: f5 is f1 + 4 and gives "F5". Further down,
  // 3 gives "C-c" ('a' + 2) and 29 would give "C-]" ('@' + 29).
  if (key >= key::f1 && key <= key::f12) return {"F" + std::to_string(key - key::f1 + 1)};
  // The other control characters: their Ctrl keys (Ctrl+C, Ctrl+U, the typed Ctrl+Q, ...).
  if (key >= 1 && key < 32)
    return {std::string("C-") + static_cast<char>(key < 27 ? 'a' + key - 1 : '@' + key)};
  return {};
}

}  // namespace korvane::testing
