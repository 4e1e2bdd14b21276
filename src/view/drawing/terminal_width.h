#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace korvane::view {

/// The columns the drawing may fill: `asked` (--width), else COLUMNS when it holds a whole
/// number, else the width of the terminal that `fd` writes to, else 80.
std::size_t outputWidth(std::optional<std::size_t> asked, const char* columns, int fd);

/// Whether escape sequences may go to `fd`: only to a terminal, with a TERM that is set and not
/// "dumb", and without NO_COLOR.
bool escapesAllowed(int fd, const char* term, const char* noColor);

/// When cells are shaded (--color=WHEN): always, never, or where escapes are allowed.
enum class ColorWhen { automatic, always, never };

/// The WHEN of --color: "always", "never" or "auto" (and the words other programs take for
/// them: yes, force; no, none; tty, if-tty); none for anything else.
std::optional<ColorWhen> colorWhenNamed(std::string_view word);

/// Whether the drawing to `fd` is shaded: always or never as asked; else, without --ascii,
/// where escapes are allowed.
bool shadedDrawing(ColorWhen when, bool ascii, int fd, const char* term, const char* noColor);

}  // namespace korvane::view
