/*
 * Translates a key and its held modifiers into the editor's key, by table for named keys and by
 * arithmetic for function keys. An empty table cell means that the chord has no key.
 */
#include "console/terminal/key_chords.h"

namespace korvane {
namespace {

struct ChordRow {
  NamedKey named;
  std::optional<Key> alone;     // and with Shift
  std::optional<Key> withCtrl;  // and with Ctrl+Shift
};

constexpr std::nullopt_t none = std::nullopt;

// clang-format off
constexpr ChordRow chordRows[] = {
    {NamedKey::up,          key::up,          none},
    {NamedKey::down,        key::down,        none},
    {NamedKey::right,       key::right,       key::ctrlRight},
    {NamedKey::left,        key::left,        key::ctrlLeft},
    {NamedKey::home,        key::home,        key::ctrlHome},
    {NamedKey::end,         key::end,         key::ctrlEnd},
    {NamedKey::insert,      key::insert,      none},
    {NamedKey::del,         key::del,         none},
    {NamedKey::pageUp,      key::pageUp,      key::ctrlPageUp},
    {NamedKey::pageDown,    key::pageDown,    key::ctrlPageDown},
    {NamedKey::backTab,     key::shiftTab,    none},
    {NamedKey::keypadEnter, key::enter,       none},
    {NamedKey::printScreen, none,             key::ctrlPrintScreen},
};
// clang-format on

}  // namespace

std::optional<Key> chordKey(NamedKey named, Modifiers modifiers) {
  // Tested before the table, so Alt also cancels chords that exist with Ctrl, such as
  // Ctrl+Alt+Left.
  if (modifiers.alt) return std::nullopt;
  for (const ChordRow& row : chordRows) {
    // The cell is returned even when empty: Ctrl with Up gives none and does not fall back to
    // plain Up.
    if (row.named == named) return modifiers.ctrl ? row.withCtrl : row.alone;
  }
  return std::nullopt;
}

Key functionKey(int number, Modifiers modifiers) {
  if (modifiers.shift || modifiers.ctrl || modifiers.alt) return key::modifiedFunctionKey;
  // Number 5 gives key::f1 + 4. The range is not checked here, so callers must pass 1 to 12.
  return key::f1 + number - 1;
}

}  // namespace korvane
