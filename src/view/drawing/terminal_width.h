#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace korvane::view {

/// The columns the drawing may fill: `asked` (--columns), else COLUMNS when it holds a whole
/// number, else the width of the first of `terminals` that is a terminal, else 80. Standard
/// error after standard output: a pager reads the drawing from a pipe and shows it in the
/// window that standard error is still written to.
std::size_t outputWidth(std::optional<std::size_t> asked, const char* columns,
                        std::initializer_list<int> terminals);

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
