#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::escape {

/// Every control sequence the line is drawn with, in one place.
// Only what a VT100 already understood, so that xterm and its kin, the Linux console, screen and
// tmux all draw alike, and no TERM lookup is needed: every terminal in use takes them all. The
// moves are relative because the screen may scroll under the line.
inline constexpr std::string_view carriageReturn = "\r";
inline constexpr std::string_view lineFeed = "\n";
inline constexpr std::string_view eraseBelow = "\x1b[J";     // the rows a shorter line left
inline constexpr std::string_view reverseVideo = "\x1b[7m";  // a stand-in for a byte's picture
inline constexpr std::string_view normalVideo = "\x1b[m";

inline std::string cursorMove(std::size_t count, char direction) {
  return "\x1b[" + std::to_string(count) + direction;
}
inline std::string cursorUp(std::size_t count) { return cursorMove(count, 'A'); }
inline std::string cursorDown(std::size_t count) { return cursorMove(count, 'B'); }
inline std::string cursorForward(std::size_t count) { return cursorMove(count, 'C'); }
inline std::string cursorBack(std::size_t count) { return cursorMove(count, 'D'); }

}  // namespace korvane::escape
