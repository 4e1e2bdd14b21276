/*
 * Reads a text of look-alikes line by line into classes, keeping the characters in the order
 * written, which LookAlikes relies on to prefer the last. Each word goes through characterOf, and
 * the first one that is no character ends the whole reading with a failure that names its line.
 */
#include "toolkit/fonts/layout/look_alike_file.h"

#include <charconv>
#include <optional>
#include <string>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::fonts {

namespace {

// The carriage return is among them so that lines ending in CR LF leave no stray character on the
// last word.
constexpr std::string_view blanks = " \t\r\v\f";

// A character written U+ and 4 to 6 hexadecimal digits: a code point, not a surrogate.
std::optional<char32_t> characterOf(std::string_view word) {
  if (word.size() < 6 || word.size() > 8 || !word.starts_with("U+")) return std::nullopt;
  unsigned long value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data() + 2, end, value, 16);
  // Requiring the number to end where the word does refuses U+00G1, whose parse stops at the G.
  if (error != std::errc{} || stop != end || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

}  // namespace

std::vector<std::vector<char32_t>> lookAlikeClasses(std::string_view content,
                                                    std::string_view name) {
  std::vector<std::vector<char32_t>> classes;
  // The byte-order mark that some editors write at the start of a UTF-8 file.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < content.size();) {
    ++lineNumber;
    std::size_t end = content.find('\n', start);
    if (end == content.npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    // After a last line with no newline this is one past the size, which ends the loop as well.
    start = end + 1;
    // Without a '#' the find gives npos, and the whole line is kept.
    line = line.substr(0, line.find('#'));
    std::vector<char32_t> members;
    for (std::size_t at = line.find_first_not_of(blanks); at != line.npos;
         at = line.find_first_not_of(blanks, at)) {
      const std::size_t stop = std::min(line.find_first_of(blanks, at), line.size());
      const std::string_view word = line.substr(at, stop - at);
      const std::optional<char32_t> character = characterOf(word);
      if (!character) {
        toolkit::fail(toolkit::printableText(name) + ", line " + std::to_string(lineNumber) + ": " +
                      toolkit::printableText(word) +
                      " is not a character written U+ and 4 to 6 hexadecimal digits");
      }
      members.push_back(*character);
      at = stop;
    }
    // A character alone has nothing to look like, so its line is dropped like a blank one, though
    // its word has still been checked.
    if (members.size() > 1) classes.push_back(std::move(members));
  }
  return classes;
}

}  // namespace korvane::fonts
