#include "console/host/windows/windows_key_records.h"

#include "console/terminal/key_chords.h"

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

// The virtual keys of the editing keys that send no character.
std::optional<NamedKey> namedKey(std::uint16_t virtualKey) {
  switch (virtualKey) {
    case vk::home: return NamedKey::home;
    case vk::end: return NamedKey::end;
    case vk::left: return NamedKey::left;
    case vk::right: return NamedKey::right;
    case vk::up: return NamedKey::up;
    case vk::down: return NamedKey::down;
    case vk::prior: return NamedKey::pageUp;
    case vk::next: return NamedKey::pageDown;
    case vk::insert: return NamedKey::insert;
    case vk::del: return NamedKey::del;
    case vk::snapshot: return NamedKey::printScreen;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Key> keyOfRecord(const KeyRecord& record) {
  const std::uint32_t state = record.controlKeys;
  const Modifiers held{(state & ck::shift) != 0, (state & (ck::leftCtrl | ck::rightCtrl)) != 0,
                       (state & (ck::leftAlt | ck::rightAlt)) != 0};
  const bool ctrl = held.ctrl;
  const bool alt = held.alt;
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
    return functionKey(record.virtualKey - vk::f1 + 1, held);
  }
  if (const std::optional<NamedKey> named = namedKey(record.virtualKey);
      named && record.character == 0) {
    return chordKey(*named, held);
  }
  if (record.virtualKey == vk::tab && held.shift) return chordKey(NamedKey::backTab, held);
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
