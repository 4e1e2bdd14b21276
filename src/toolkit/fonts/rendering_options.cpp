/*
 * Turns the look-alikes file named in the options into classes of characters; the input is opened,
 * read whole and closed before its text is parsed.
 */
#include "toolkit/fonts/rendering_options.h"

#include <unistd.h>

#include "toolkit/files/input_file.h"
#include "toolkit/fonts/layout/look_alike_file.h"

namespace korvane::fonts {

std::vector<std::vector<char32_t>> lookAlikeClassesOf(const RenderingOptions& options) {
  if (!options.lookAlikes) return {};
  const toolkit::OpenedInput input = toolkit::openInput(*options.lookAlikes);
  std::string content;
  try {
    // A throw from here skips the close below the handler, so the handler closes the descriptor
    // itself.
    content = toolkit::readToEnd(input.fd, *options.lookAlikes, input.firstBytes);
  } catch (...) {
    ::close(input.fd);
    throw;
  }
  ::close(input.fd);
  return lookAlikeClasses(content, *options.lookAlikes);
}

}  // namespace korvane::fonts
