#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/terminal/keys.h"

namespace korvane {

// One key event of the Windows console's input, as its input record holds it: the fields the
// keys are told apart by, with the values that the system gives them.
struct KeyRecord {
  bool keyDown = true;
  std::uint16_t repeatCount = 1;
  std::uint16_t virtualKey = 0;
  unsigned char character = 0;  // in the console's input code page; 0 for a key without one
  std::uint32_t controlKeys = 0;
};

// The virtual key codes that the mapping looks at.
namespace vk {
inline constexpr std::uint16_t cancel = 0x03;  // Ctrl+Break
inline constexpr std::uint16_t backspace = 0x08;
inline constexpr std::uint16_t tab = 0x09;
inline constexpr std::uint16_t enter = 0x0D;
inline constexpr std::uint16_t shift = 0x10;
inline constexpr std::uint16_t control = 0x11;
inline constexpr std::uint16_t menu = 0x12;  // Alt
inline constexpr std::uint16_t capital = 0x14;
inline constexpr std::uint16_t escape = 0x1B;
inline constexpr std::uint16_t prior = 0x21;  // PgUp
inline constexpr std::uint16_t next = 0x22;   // PgDn
inline constexpr std::uint16_t end = 0x23;
inline constexpr std::uint16_t home = 0x24;
inline constexpr std::uint16_t left = 0x25;
inline constexpr std::uint16_t up = 0x26;
inline constexpr std::uint16_t right = 0x27;
inline constexpr std::uint16_t down = 0x28;
inline constexpr std::uint16_t snapshot = 0x2C;  // PrtSc
inline constexpr std::uint16_t insert = 0x2D;
inline constexpr std::uint16_t del = 0x2E;
inline constexpr std::uint16_t digit0 = 0x30;   // '0' to '9' are 0x30 to 0x39
inline constexpr std::uint16_t letterA = 0x41;  // 'A' to 'Z' are 0x41 to 0x5A
inline constexpr std::uint16_t leftWindows = 0x5B;
inline constexpr std::uint16_t rightWindows = 0x5C;
inline constexpr std::uint16_t f1 = 0x70;  // F1 to F12 are 0x70 to 0x7B
inline constexpr std::uint16_t f12 = 0x7B;
inline constexpr std::uint16_t numLock = 0x90;
inline constexpr std::uint16_t scrollLock = 0x91;
inline constexpr std::uint16_t leftShift = 0xA0;  // 0xA0 to 0xA5: the left and right modifiers
inline constexpr std::uint16_t rightMenu = 0xA5;
inline constexpr std::uint16_t oemMinus = 0xBD;
}  // namespace vk

// The bits of the control key state.
namespace control_key {
inline constexpr std::uint32_t rightAlt = 0x0001;
inline constexpr std::uint32_t leftAlt = 0x0002;
inline constexpr std::uint32_t rightCtrl = 0x0004;
inline constexpr std::uint32_t leftCtrl = 0x0008;
inline constexpr std::uint32_t shift = 0x0010;
inline constexpr std::uint32_t numLock = 0x0020;
inline constexpr std::uint32_t scrollLock = 0x0040;
inline constexpr std::uint32_t capsLock = 0x0080;
inline constexpr std::uint32_t enhanced = 0x0100;
}  // namespace control_key

// The key that one press gives the line editor, or none for a key that means nothing to it (a
// release, a modifier on its own, Alt or Ctrl with a key that the editor's table lacks). A
// character that the press gives is that character, except where the table names the chord
// (Shift+Tab, Alt with a letter or a digit); AltGr's characters are typed. The release of Alt
// after a number typed on the keypad gives that number's character.
std::optional<Key> keyOfRecord(const KeyRecord& record);

// The keys of one record: its key once for every repeat.
std::vector<Key> keysOfRecord(const KeyRecord& record);

}  // namespace korvane
