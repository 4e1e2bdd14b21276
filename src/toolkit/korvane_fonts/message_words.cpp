/*
 * Words the counts and sizes in messages about font files, with each number and its noun agreeing
 * through one helper.
 */
#include "toolkit/korvane_fonts/message_words.h"

#include "conversion/font_layouts.h"
#include "toolkit/files/file_failure.h"

namespace korvane::toolkit {

// Zero takes the plural: "0 letters".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

void needWholeHeader(std::string_view name, std::size_t size) {
  // A file of exactly the header's length passes, though it holds no letter.
  if (size >= layout::headerLength) return;
  failOn(name, counted(size, "byte", "bytes") + ", shorter than the " +
                   std::to_string(layout::headerLength) + "-byte header");
}

std::string leftOverBytesText(std::size_t bytes) {
  return counted(bytes, "byte", "bytes") + " left over after the last whole letter of " +
         counted(layout::cpfLetterLength, "byte", "bytes");
}

}  // namespace korvane::toolkit
