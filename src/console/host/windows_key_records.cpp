#include "console/host/windows_key_records.h"

namespace korvane {
namespace {

namespace ck = control_key;

bool isModifierOnly(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case vk::shift:
    case vk::control:
    case vk::menu:
    case vk::capital:
    case vk::numLock:
    case vk::scrollLock:
    case vk::leftWindows:
    case vk::rightWindows: return true;
    default: return virtualKey >= vk::leftShift && virtualKey <= vk::rightMenu;
  }
}

bool isLetterOrDigit(std::uint16_t virtualKey) {
  return (virtualKey >= vk::digit0 && virtualKey < vk::digit0 + 10) ||
         (virtualKey >= vk::letterA && virtualKey < vk::letterA + 26);
}

// The editing keys that send no character, with Ctrl where the table has the chord.
std::optional<Key> namedKey(std::uint16_t virtualKey, bool ctrl) {
  switch (virtualKey) {
    case vk::home: return ctrl ? key::ctrlHome : key::home;
    case vk::end: return ctrl ? key::ctrlEnd : key::end;
    case vk::left: return ctrl ? key::ctrlLeft : key::left;
    case vk::right: return ctrl ? key::ctrlRight : key::right;
    case vk::prior: return ctrl ? key::ctrlPageUp : key::pageUp;
    case vk::next: return ctrl ? key::ctrlPageDown : key::pageDown;
    case vk::up: return ctrl ? std::nullopt : std::optional{key::up};
    case vk::down: return ctrl ? std::nullopt : std::optional{key::down};
    case vk::insert: return ctrl ? std::nullopt : std::optional{key::insert};
    case vk::del: return ctrl ? std::nullopt : std::optional{key::del};
    case vk::snapshot: return ctrl ? std::optional{key::ctrlPrintScreen} : std::nullopt;
    default: return std::nullopt;
  }
}

bool isNamed(std::uint16_t virtualKey) {
  return (virtualKey >= vk::prior && virtualKey <= vk::down) || virtualKey == vk::snapshot ||
         virtualKey == vk::insert || virtualKey == vk::del;
}

}  // namespace

std::optional<Key> keyOfRecord(const KeyRecord& record) {
  const std::uint32_t state = record.controlKeys;
  const bool shift = (state & ck::shift) != 0;
  const bool ctrl = (state & (ck::leftCtrl | ck::rightCtrl)) != 0;
  const bool alt = (state & (ck::leftAlt | ck::rightAlt)) != 0;
  // AltGr reaches the console as right Alt with left Ctrl; what it types is a character.
  const bool altGrCharacter =
      (state & ck::rightAlt) && (state & ck::leftCtrl) && record.character != 0;

  if (!record.keyDown) {
    // A number typed on the keypad with Alt held comes as Alt's release with its character.
    if (record.virtualKey == vk::menu && record.character != 0) return Key{record.character};
    return std::nullopt;
  }
  if (isModifierOnly(record.virtualKey)) return std::nullopt;
  if (record.virtualKey == vk::cancel) return key::ctrlBreak;
  if (record.virtualKey >= vk::f1 && record.virtualKey <= vk::f12) {
    if (shift || ctrl || alt) return key::modifiedFunctionKey;
    return key::f1 + (record.virtualKey - vk::f1);
  }
  if (isNamed(record.virtualKey) && record.character == 0) {
    if (alt) return std::nullopt;
    return namedKey(record.virtualKey, ctrl);
  }
  if (record.virtualKey == vk::tab && shift && !ctrl && !alt) return key::shiftTab;
  if (alt && !altGrCharacter) {
    // Ctrl+C breaks with Alt too, so that a break is never lost.
    if (record.character == key::ctrlC) return key::ctrlC;
    if (isLetterOrDigit(record.virtualKey)) return key::altLetterOrDigit;
    return std::nullopt;
  }
  if (ctrl && !altGrCharacter && record.character == 0) {
    // The Ctrl chords of the digit row that send a control code without a character of the
    // layout's own.
    if (record.virtualKey == vk::digit0 + 2) return key::ctrl2;
    if (record.virtualKey == vk::digit0 + 6) return key::ctrlCaret;
    if (record.virtualKey == vk::oemMinus) return key::ctrlUnderscore;
  }
  if (record.character != 0) return Key{record.character};
  // Some consoles give these keys without their character (wine's, on a terminal, gives Esc
  // so); they are the keys of that character all the same.
  switch (record.virtualKey) {
    case vk::backspace: return key::backspace;
    case vk::tab: return key::tab;
    case vk::enter: return key::enter;
    case vk::escape: return key::escape;
    default: return key::unknown;
  }
}

std::vector<Key> keysOfRecord(const KeyRecord& record) {
  const std::optional<Key> key = keyOfRecord(record);
  if (!key) return {};
  return std::vector<Key>(record.repeatCount == 0 ? 1 : record.repeatCount, *key);
}

}  // namespace korvane
