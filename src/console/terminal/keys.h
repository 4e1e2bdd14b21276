#pragma once

namespace korvane {

/// A key as the line editor takes it: 0 to 255 a character code (a byte of redirected input, or
/// the keyboard's key that sends it), from 256 up a key that sends none, never a byte.
using Key = int;

namespace key {
// Keys that act like a character code: the keyboard's named key and its Ctrl letter are one key.
inline constexpr Key ctrl2 = 0;  // NUL from the keyboard; redirected input types it as 254
inline constexpr Key ctrlLeft = 2;
inline constexpr Key ctrlC = 3;
inline constexpr Key ctrlEnd = 5;
inline constexpr Key ctrlRight = 6;
inline constexpr Key bell = 7;
inline constexpr Key backspace = 8;
inline constexpr Key tab = 9;
inline constexpr Key lineFeed = 10;
inline constexpr Key home = 11;
inline constexpr Key formFeed = 12;
inline constexpr Key enter = 13;
inline constexpr Key end = 14;
inline constexpr Key insert = 18;
inline constexpr Key ctrlT = 20;
inline constexpr Key ctrlU = 21;
inline constexpr Key escape = 27;
inline constexpr Key right = 28;
inline constexpr Key left = 29;
inline constexpr Key ctrlCaret = 30;
inline constexpr Key ctrlUnderscore = 31;
inline constexpr Key nulTyped = 254;  // what a NUL byte of redirected input types

// Keys without a character code.
inline constexpr Key del = 256;
inline constexpr Key up = 257;
inline constexpr Key down = 258;
inline constexpr Key pageUp = 259;
inline constexpr Key pageDown = 260;
inline constexpr Key shiftTab = 261;
inline constexpr Key ctrlHome = 262;
inline constexpr Key ctrlPageUp = 263;
inline constexpr Key ctrlPageDown = 264;
inline constexpr Key ctrlPrintScreen = 265;
inline constexpr Key altLetterOrDigit = 266;
inline constexpr Key modifiedFunctionKey = 267;  // F1 to F12 with Shift, Ctrl or Alt
inline constexpr Key ctrlBreak = 268;
inline constexpr Key unknown = 269;  // any other key that sends no character
inline constexpr Key f1 = 301;       // F1 to F12 are f1 to f1 + 11
inline constexpr Key f12 = 312;
}  // namespace key

}  // namespace korvane
