#include "console/terminal/key_decoder.h"

#include <optional>

#include "console/terminal/key_chords.h"

// The CSI (ESC [) and SS3 (ESC O) forms of xterm, VT220, rxvt, the Linux console, screen and tmux
// for the arrows, Home, End, Ins, Del, PgUp, PgDn, F1 to F12 and Shift+Tab, with xterm's modifier
// parameter (;2 Shift, ;3 Alt, ;5 Ctrl and their sums), rxvt's $ ^ @ finals and lower-case
// arrows, ESC before a sequence as Alt, and ESC Tab (the Linux console's Shift+Tab). ESC before
// any other key is one Alt chord with that key, a character of several UTF-8 bytes included: ESC
// followed by a byte before the timeout is never a lone Esc. Single bytes: 127 and 8 are
// Backspace, NUL is Ctrl+2, 13 is Enter, every other byte is its own code.
namespace korvane {
namespace {

constexpr char esc = 0x1B;
constexpr std::size_t longestSequence = 32;  // beyond this it is noise, not a key

// xterm's modifier parameter is 1 + the sum of these.
constexpr int shift = 1;
constexpr int alt = 2;
constexpr int ctrl = 4;
constexpr int meta = 8;

// What a sequence names before its modifiers are applied.
enum class Kind {
  named,            // one of the keyboard's named keys
  function,         // F1 to F12, with its number
  shiftedFunction,  // F13 to F20 of VT220 keyboards, which rxvt and others send for Shift+F3 on
  none,             // a well-formed sequence that names nothing the editor knows
};

struct Named {
  Kind kind = Kind::none;
  NamedKey key = NamedKey::up;
  int number = 0;  // of a function key
};

constexpr Named named(NamedKey key) { return {Kind::named, key}; }
constexpr Named function(int number) { return {Kind::function, NamedKey::up, number}; }
constexpr Named shiftedFunction{Kind::shiftedFunction};

Key byteKey(unsigned char byte) {
  switch (byte) {
    case 0: return key::ctrl2;
    case 8:
    case 127: return key::backspace;
    default: return Key{byte};
  }
}

// The key with its modifiers, as the editor's table has it (chordKey).
std::optional<Key> withModifiers(Named sequence, int modifiers) {
  const Modifiers held{(modifiers & shift) != 0, (modifiers & ctrl) != 0,
                       (modifiers & (alt | meta)) != 0};
  switch (sequence.kind) {
    case Kind::named: return chordKey(sequence.key, held);
    case Kind::function:
      if (sequence.number < 1 || sequence.number > 12) return std::nullopt;
      return functionKey(sequence.number, held);
    case Kind::shiftedFunction: return key::modifiedFunctionKey;
    case Kind::none: return std::nullopt;
  }
  return std::nullopt;
}

// ESC [ <number> ~ and rxvt's ESC [ <number> $ ^ @.
// clang-format off
Named tildeKey(int number) {
  switch (number) {
    case 1: case 7: return named(NamedKey::home);
    case 2: return named(NamedKey::insert);
    case 3: return named(NamedKey::del);
    case 4: case 8: return named(NamedKey::end);
    case 5: return named(NamedKey::pageUp);
    case 6: return named(NamedKey::pageDown);
    case 11: case 12: case 13: case 14: case 15: return function(number - 10);
    case 17: case 18: case 19: case 20: case 21: return function(number - 11);
    case 23: case 24: return function(number - 12);
    case 25: case 26: case 28: case 29: case 31: case 32: case 33: case 34:
      return shiftedFunction;
    default: return {};
  }
}
// clang-format on

// The final letter of ESC [ ... and of ESC O ...
// clang-format off
Named letterKey(char final) {
  switch (final) {
    case 'A': case 'a': return named(NamedKey::up);
    case 'B': case 'b': return named(NamedKey::down);
    case 'C': case 'c': return named(NamedKey::right);
    case 'D': case 'd': return named(NamedKey::left);
    case 'H': return named(NamedKey::home);
    case 'F': return named(NamedKey::end);
    case 'Z': return named(NamedKey::backTab);
    case 'P': return function(1);
    case 'Q': return function(2);
    case 'R': return function(3);
    case 'S': return function(4);
    default: return {};
  }
}
// clang-format on

// Splits "1;5" into numbers; an empty field counts as 1. False when the parameters are not
// plain numbers (a private marker such as ? or >).
bool parameters(std::string_view text, std::vector<int>& numbers) {
  numbers.assign(1, 0);
  bool any = false;
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (numbers.back() < 10000) numbers.back() = numbers.back() * 10 + (c - '0');
      any = true;
    } else {
      return false;
    }
  }
  if (!any) numbers.assign(1, 1);
  return true;
}

int modifierBits(const std::vector<int>& numbers, std::size_t index) {
  if (numbers.size() <= index || numbers[index] < 1) return 0;
  return (numbers[index] - 1) & (shift | alt | ctrl | meta);
}

// A complete ESC [ sequence, from the byte after "[" to its final byte.
std::optional<Key> csiKey(std::string_view body, int extra) {
  char final = body.back();
  std::string_view params = body.substr(0, body.size() - 1);
  if (params == "[") {  // the Linux console's F1 to F5: ESC [ [ A .. E
    if (final >= 'A' && final <= 'E') return withModifiers(function(final - 'A' + 1), extra);
    return std::nullopt;
  }
  std::vector<int> numbers;
  if (!parameters(params, numbers)) return std::nullopt;
  switch (final) {
    case '~': return withModifiers(tildeKey(numbers[0]), modifierBits(numbers, 1) | extra);
    case '$': return withModifiers(tildeKey(numbers[0]), shift | extra);
    case '^': return withModifiers(tildeKey(numbers[0]), ctrl | extra);
    case '@': return withModifiers(tildeKey(numbers[0]), ctrl | shift | extra);
    default: break;
  }
  // rxvt's Shift with an arrow is the lower-case letter.
  int rxvtShift = final >= 'a' && final <= 'd' ? shift : 0;
  int modifiers = numbers.size() > 1 ? modifierBits(numbers, 1) : 0;
  return withModifiers(letterKey(final), modifiers | rxvtShift | extra);
}

// A complete ESC O sequence, from the byte after "O" to its final byte.
std::optional<Key> ss3Key(std::string_view body, int extra) {
  char final = body.back();
  std::vector<int> numbers;
  if (!parameters(body.substr(0, body.size() - 1), numbers)) return std::nullopt;
  int modifiers = body.size() > 1 ? modifierBits(numbers, 0) : 0;
  // The keypad's Enter in application mode.
  if (final == 'M') return withModifiers(named(NamedKey::keypadEnter), modifiers | extra);
  // rxvt's Ctrl with an arrow is the lower-case letter.
  int rxvtCtrl = final >= 'a' && final <= 'd' ? ctrl : 0;
  return withModifiers(letterKey(final), modifiers | rxvtCtrl | extra);
}

// ESC and one key that is not a sequence of its own is an Alt chord. Of these the editor's
// table knows Alt with a letter or a digit; ESC Tab is the Linux console's Shift+Tab; and Ctrl+C
// breaks with Alt too, so that a break is never lost. Alt with any other key, Enter, Backspace
// and the other control keys among them, means nothing to the editor.
std::optional<Key> altChordKey(unsigned char lead) {
  bool letterOrDigit =
      (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z') || (lead >= '0' && lead <= '9');
  if (letterOrDigit) return key::altLetterOrDigit;
  if (lead == '\t') return key::shiftTab;
  if (lead == key::ctrlC) return key::ctrlC;
  return std::nullopt;
}

// The bytes of an Alt chord that `text` (ESC and at least one byte) starts with, or nothing
// while a character that a UTF-8 terminal sends as several bytes is not whole yet. A byte that
// cannot go on the character ends the chord before it.
std::optional<std::size_t> altChordLength(std::string_view text) {
  auto lead = static_cast<unsigned char>(text[1]);
  std::size_t following = lead >= 0xC2 && lead <= 0xDF   ? 1
                          : lead >= 0xE0 && lead <= 0xEF ? 2
                          : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                         : 0;
  std::size_t length = 2;
  for (; length < 2 + following; ++length) {
    if (length == text.size()) return std::nullopt;
    auto next = static_cast<unsigned char>(text[length]);
    if (next < 0x80 || next > 0xBF) break;
  }
  return length;
}

enum class Scan { incomplete, complete, broken };

struct ScanResult {
  Scan scan = Scan::incomplete;
  std::size_t length = 0;  // bytes of the sequence, up to and with its final byte
};

// Looks for the end of a CSI or SS3 sequence in `text`, which starts after "ESC [" or "ESC O".
ScanResult scanBody(std::string_view text, bool csi) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (csi && i == 0 && byte == '[') {  // ESC [ [ and one more byte
      if (text.size() < 2) return {};
      auto next = static_cast<unsigned char>(text[1]);
      return next >= 0x20 && next < 0x7F ? ScanResult{Scan::complete, 2}
                                         : ScanResult{Scan::broken, 1};
    }
    bool parameter = byte >= 0x30 && byte <= 0x3F;
    bool intermediate = byte >= 0x20 && byte <= 0x2F;
    if (byte == '$' && csi && i > 0) return {Scan::complete, i + 1};  // rxvt's Shift forms
    if (parameter || (intermediate && csi)) continue;
    if (byte >= 0x40 && byte <= 0x7E) return {Scan::complete, i + 1};
    return {Scan::broken, i};
  }
  return {};
}

}  // namespace

std::vector<Key> KeyDecoder::feed(std::string_view bytes) {
  std::vector<Key> keys;
  for (char c : bytes) {
    if (sequence_.empty() && c != esc) {
      keys.push_back(byteKey(static_cast<unsigned char>(c)));
      continue;
    }
    sequence_.push_back(c);
    decodeSequence(keys);
  }
  return keys;
}

// Decodes as much of sequence_ as is complete; what is left is the start of a sequence.
void KeyDecoder::decodeSequence(std::vector<Key>& keys) {
  while (!sequence_.empty()) {
    std::string_view text = sequence_;
    if (text.size() < 2) return;
    int extra = 0;
    std::size_t start = 1;  // where the sequence proper begins, after its ESC
    if (text[1] == esc) {   // ESC before a sequence is Alt with that key
      if (text.size() < 3) return;
      if (text[2] != '[' && text[2] != 'O') {
        restart(sequence_.substr(2), keys);  // Alt+Esc: nothing the editor knows
        return;
      }
      extra = alt;
      start = 2;
    }
    auto lead = static_cast<unsigned char>(text[start]);
    if (lead != '[' && lead != 'O') {
      std::optional<std::size_t> length = altChordLength(text);
      if (!length) return;  // the rest of a character is still to come
      if (std::optional<Key> chord = altChordKey(lead)) keys.push_back(*chord);
      restart(sequence_.substr(*length), keys);
      return;
    }
    bool csi = lead == '[';
    std::string_view body = text.substr(start + 1);
    ScanResult found = scanBody(body, csi);
    if (found.scan == Scan::incomplete) {
      // An endless sequence is still consumed whole, but only its start is kept: the marker
      // makes it name no key when its final byte comes.
      if (sequence_.size() > longestSequence) sequence_ = sequence_.substr(0, start + 1) + "?";
      return;
    }
    if (found.scan == Scan::broken) {
      // Not a sequence after all: drop what was read of it and take the byte that broke it anew.
      restart(std::string(body.substr(found.length)), keys);
      return;
    }
    std::string_view complete = body.substr(0, found.length);
    std::optional<Key> named = csi ? csiKey(complete, extra) : ss3Key(complete, extra);
    if (named) keys.push_back(*named);
    sequence_.erase(0, start + 1 + found.length);
  }
}

void KeyDecoder::restart(std::string rest, std::vector<Key>& keys) {
  sequence_.clear();
  std::vector<Key> more = feed(rest);
  keys.insert(keys.end(), more.begin(), more.end());
}

// ESC ESC and any other unfinished sequence or chord name nothing the editor knows.
std::vector<Key> KeyDecoder::timeout() {
  std::vector<Key> keys;
  if (sequence_ == "\x1b") {
    keys.push_back(key::escape);
  } else if (sequence_ == "\x1bO") {
    keys.push_back(key::altLetterOrDigit);
  }
  sequence_.clear();
  return keys;
}

}  // namespace korvane
