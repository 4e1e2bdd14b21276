#pragma once

#include <optional>

#include "console/terminal/keys.h"

namespace korvane {

/// The keys of the keyboard that send no character of their own, as every keyboard names them
/// before its modifiers are applied: a terminal's escape sequences and the Windows console's
/// virtual keys alike.
enum class NamedKey {
  up,
  down,
  right,
  left,
  home,
  end,
  insert,
  del,
  pageUp,
  pageDown,
  backTab,      // Tab with Shift
  keypadEnter,  // the keypad's Enter, where a terminal sends it as a sequence
  printScreen,
};

/// The modifiers held with a key; Meta counts as Alt.
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

/// The editor's key for a named key with its modifiers, or none where the editor's table has no
/// such chord (Alt with any of them, Ctrl+Up, Ctrl+Del, Ctrl+Shift+Tab, PrtSc alone, ...). Shift
/// alone changes none of them; Ctrl makes the chords the table has.
std::optional<Key> chordKey(NamedKey named, Modifiers modifiers);

/// F1 to F12 (`number` 1 to 12) with its modifiers: alone itself, with any modifier the one key
/// the table has for a modified function key.
Key functionKey(int number, Modifiers modifiers);

}  // namespace korvane
