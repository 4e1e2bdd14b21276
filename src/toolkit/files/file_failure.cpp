/*
 * Raises the failures of files, each worded as the printable name, a colon and the cause; the size
 * limit in the text is worked out from mostFontBytes.
 */
#include "toolkit/files/file_failure.h"

#include <string>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

void failOn(std::string_view name, std::string_view cause) {
  fail(printableText(name) + ": " + std::string(cause));
}

void failTooLarge(std::string_view name) {
  constexpr std::size_t mebibyte = std::size_t{1} << 20;
  // Keeps the division below exact, so that the message tells the true limit: 16 << 20 bytes give
  // 16.
  static_assert(mostFontBytes % mebibyte == 0);
  failOn(name, "larger than any font (" + std::to_string(mostFontBytes / mebibyte) + " MiB)");
}

}  // namespace korvane::toolkit
