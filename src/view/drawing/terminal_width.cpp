/*
 * Settles an output's width and whether a drawing is shaded, from values the caller passes in and
 * from questions to the terminal itself. An explicit choice wins in both; the environment's values
 * and the terminal count only without one.
 */
#include "view/drawing/terminal_width.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace korvane::view {

std::size_t outputWidth(std::optional<std::size_t> asked, const char* columns,
                        std::initializer_list<int> terminals) {
  if (asked) return *asked;
  if (columns != nullptr) {
    const std::string_view text(columns);
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number above 0: "80x" stops before its end, and it, "0" and an
    // overflow all fall through to the terminals.
    if (error == std::errc{} && end == text.data() + text.size() && value > 0) return value;
  }
  for (const int fd : terminals) {
    winsize size{};
    // A terminal may report 0 columns when its size isn't set; the next descriptor is then tried.
    if (isatty(fd) != 0 && ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      return size.ws_col;
    }
  }
  return 80;
}

bool escapesAllowed(int fd, const char* term, const char* noColor) {
  // NO_COLOR counts when it holds anything, as the programs that honour it read it.
  if (noColor != nullptr && *noColor != '\0') return false;
  if (term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0) return false;
  return isatty(fd) != 0;
}

std::optional<ColorWhen> colorWhenNamed(std::string_view word) {
  for (const std::string_view always : {"always", "yes", "force"}) {
    if (word == always) return ColorWhen::always;
  }
  for (const std::string_view never : {"never", "no", "none"}) {
    if (word == never) return ColorWhen::never;
  }
  for (const std::string_view automatic : {"auto", "tty", "if-tty"}) {
    if (word == automatic) return ColorWhen::automatic;
  }
  return std::nullopt;
}

bool shadedDrawing(ColorWhen when, bool ascii, int fd, const char* term, const char* noColor) {
  // A given always or never overrides ascii, NO_COLOR and the terminal; the descriptor is not even
  // asked.
  if (when != ColorWhen::automatic) return when == ColorWhen::always;
  return !ascii && escapesAllowed(fd, term, noColor);
}

}  // namespace korvane::view
