#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::escape {

// Every control sequence the program writes to a terminal, in one place. The set is kept to what
// a VT100 already understood, so that xterm and its kin, the Linux console, screen and tmux all
// draw the same: relative cursor moves (the line is drawn relative to where the prompt left the
// cursor, never at absolute rows, because the screen may scroll under it), erase below the cursor
// (the rows a shorter line no longer covers), and reverse video for the stand-in of a byte that
// has no one-cell picture. Which of these a terminal takes is not looked up by its TERM: every
// terminal in use takes them all, and one that takes none (TERM unset, empty or "dumb") is
// written none of them.
inline constexpr std::string_view carriageReturn = "\r";
inline constexpr std::string_view lineFeed = "\n";
inline constexpr std::string_view eraseBelow = "\x1b[J";
inline constexpr std::string_view reverseVideo = "\x1b[7m";
inline constexpr std::string_view normalVideo = "\x1b[m";

inline std::string cursorMove(std::size_t count, char direction) {
  return "\x1b[" + std::to_string(count) + direction;
}
inline std::string cursorUp(std::size_t count) { return cursorMove(count, 'A'); }
inline std::string cursorDown(std::size_t count) { return cursorMove(count, 'B'); }
inline std::string cursorForward(std::size_t count) { return cursorMove(count, 'C'); }
inline std::string cursorBack(std::size_t count) { return cursorMove(count, 'D'); }

}  // namespace korvane::escape
