/*
 * Decides how a letter's character is written in labels and titles, and reads one back from a
 * word. Labels and titles share one test: controls and blanks are never shown, other ASCII is, and
 * the rest needs both a UTF-8 output and a width of one column.
 */
#include "view/drawing/character_label.h"

#include <locale.h>
#include <wchar.h>

#include "toolkit/command_line/whole_number.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/face.h"

namespace korvane::view {

namespace {

// The columns a character takes on a terminal of UTF-8, whatever the user's own locale.
int columnsOf(char32_t character) {
  // Made once, at the first call, and kept until the program exits.
  struct Utf8Locale {
    locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    ~Utf8Locale() {
      if (locale != locale_t{}) freelocale(locale);
    }
  };
  static const Utf8Locale utf8;
  // -1 is not one column, so without this locale characters past ASCII appear as code points.
  if (utf8.locale == locale_t{}) return -1;
  // uselocale switches the calling thread alone; the locale before must be put back, or the
  // thread's later calls would run under this one.
  const locale_t before = uselocale(utf8.locale);
  const int columns = wcwidth(static_cast<wchar_t>(character));
  uselocale(before);
  return columns;
}

bool shown(char32_t character, bool unicode) {
  if (fonts::isControl(character) || fonts::isBlank(character)) return false;
  if (character < 0x80) return true;
  return unicode && columnsOf(character) == 1;
}

}  // namespace

std::string characterLabel(char32_t character, bool unicode) {
  return shown(character, unicode) ? fonts::utf8Of(character) : fonts::codePointText(character);
}

std::string characterTitle(char32_t character, bool unicode) {
  return shown(character, unicode)
             ? fonts::utf8Of(character) + " " + fonts::codePointText(character)
             : fonts::codePointText(character);
}

std::optional<char32_t> characterNamed(std::string_view text) {
  // A bare "U" is one character and goes on to the UTF-8 reading below. A digit can still be named
  // here, as U+0035.
  if (text.size() > 2 && (text.starts_with("U+") || text.starts_with("u+"))) {
    const std::optional<std::size_t> code = toolkit::numberInBase(text.substr(2), 16);
    if (!code || *code > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(*code);
  }
  std::size_t at = 0;
  const std::optional<char32_t> character = fonts::nextUtf8(text, at);
  if (!character || at != text.size() || (*character >= '0' && *character <= '9')) {
    return std::nullopt;
  }
  return character;
}

}  // namespace korvane::view
