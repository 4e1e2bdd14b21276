#include "toolkit/command_line/font_options.h"

#include <optional>
#include <string>

#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

CellOption strikeSizeOption(std::string_view value, std::size_t mostSide) {
  const std::size_t x = value.find_first_of("xX");
  const std::optional<std::size_t> width =
      x == value.npos ? std::nullopt : numberInBase(value.substr(0, x), 10);
  const std::optional<std::size_t> height =
      x == value.npos ? std::nullopt : numberInBase(value.substr(x + 1), 10);
  const auto fits = [mostSide](std::optional<std::size_t> side) {
    return side && *side > 0 && *side <= mostSide;
  };
  if (!fits(width) || !fits(height)) {
    failUsage("--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not " + quoted(value));
  }
  return {*width, *height};
}

std::size_t firstGlyphOption(std::string_view value) {
  const std::optional<std::size_t> first = numberIn(value);
  if (!first) {
    failUsage("--first takes a glyph number, in decimal or as 0x and hexadecimal, not " +
              quoted(value));
  }
  return *first;
}

void needOneLayoutOrder(bool firstGiven, bool codePageGiven) {
  if (firstGiven && codePageGiven) failExcluding("--first", "--code-page");
}

std::size_t gridOption(std::string_view option, std::string_view value, std::size_t least) {
  const std::optional<std::size_t> number = numberIn(value);
  if (!number || *number < least || *number > 4096) {
    failUsage(std::string(option) + " takes a whole number from " + std::to_string(least) +
              " to 4096, not " + quoted(value));
  }
  return *number;
}

std::size_t pixelSizeOption(std::string_view value, std::size_t mostPixels) {
  const std::optional<std::size_t> pixels = numberIn(value);
  if (!pixels || *pixels < 1 || *pixels > mostPixels) {
    failUsage("--pixels takes a size from 1 to " + std::to_string(mostPixels) + " pixels, not " +
              quoted(value));
  }
  return *pixels;
}

std::size_t faceOption(std::string_view value) {
  const std::optional<std::size_t> face = numberIn(value);
  if (!face || *face > 0xFFFF) {
    failUsage("--face takes the number of a collection's font, from 0, not " + quoted(value));
  }
  return *face;
}

std::string lookAlikesOption(std::string_view value) {
  if (value.empty()) failUsage("--look-alikes takes the name of a file of look-alikes");
  return std::string(value);
}

}  // namespace korvane::toolkit
