/*
 * Takes the single item from an answer line by finding where it stops, at a closing quote or a
 * comma, and accepts it when only blanks remain.
 */
#include "console/split_item.h"

namespace korvane {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::size_t skipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && isBlank(line[at])) ++at;
  return at;
}

}  // namespace

std::optional<std::string> splitItem(std::string_view line) {
  std::size_t at = skipBlanks(line, 0);
  std::string item;
  if (at < line.size() && line[at] == '"') {
    std::size_t close = line.find('"', at + 1);
    std::size_t stop = close == std::string_view::npos ? line.size() : close;
    item = line.substr(at + 1, stop - at - 1);
    at = close == std::string_view::npos ? line.size() : close + 1;
  } else {
    std::size_t stop = line.find(',', at);
    if (stop == std::string_view::npos) stop = line.size();
    item = line.substr(at, stop - at);
    // An empty item gives npos, and npos + 1 wraps to 0, a valid erase position.
    item.erase(item.find_last_not_of(' ') + 1);
    at = stop;
  }
  // A comma counts as leftover: "A,B" stops at 1 of 3 and gives nothing.
  if (skipBlanks(line, at) != line.size()) return std::nullopt;
  return item;
}

}  // namespace korvane
