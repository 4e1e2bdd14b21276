#include "toolkit/fonts/rendering_options.h"

#include <unistd.h>

#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/input_file.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/layout/look_alike_file.h"

namespace korvane::fonts {

std::size_t pixelSizeOption(std::string_view value) {
  const std::optional<std::size_t> pixels = toolkit::numberIn(value);
  if (!pixels || *pixels < 1 || *pixels > mostGlyphSide) {
    toolkit::failUsage("--pixels takes a size from 1 to " + std::to_string(mostGlyphSide) +
                       " pixels, not " + toolkit::quoted(value));
  }
  return *pixels;
}

std::size_t faceOption(std::string_view value) {
  const std::optional<std::size_t> face = toolkit::numberIn(value);
  if (!face || *face > 0xFFFF) {
    toolkit::failUsage("--face takes the number of a collection's font, from 0, not " +
                       toolkit::quoted(value));
  }
  return *face;
}

std::string lookAlikesOption(std::string_view value) {
  if (value.empty()) toolkit::failUsage("--look-alikes takes the name of a file of look-alikes");
  return std::string(value);
}

std::vector<std::vector<char32_t>> lookAlikeClassesOf(const RenderingOptions& options) {
  if (!options.lookAlikes) return {};
  const toolkit::OpenedInput input = toolkit::openInput(*options.lookAlikes);
  std::string content;
  try {
    content = toolkit::readToEnd(input.fd, *options.lookAlikes, input.firstBytes);
  } catch (...) {
    ::close(input.fd);
    throw;
  }
  ::close(input.fd);
  return lookAlikeClasses(content, *options.lookAlikes);
}

}  // namespace korvane::fonts
