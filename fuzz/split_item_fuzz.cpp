// Any answer line: the item is taken or the line rejected, and an accepted item reads back the
// same when it is answered again, plainly (unless it holds a double quote) or between double
// quotes (unless it holds one there).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/split_item.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  std::optional<std::string> item = korvane::splitItem(line);
  if (!item) {
    // Only a comma or a quote can leave text behind the item.
    FUZZ_CHECK(line.find_first_of(",\"") != std::string_view::npos);
    return 0;
  }
  FUZZ_CHECK(item->size() <= line.size());
  FUZZ_CHECK(line.find(*item) != std::string_view::npos);

  bool quoted = line.find_first_not_of(" \t\n") != std::string_view::npos &&
                line[line.find_first_not_of(" \t\n")] == '"';
  if (quoted) {
    FUZZ_CHECK(item->find('"') == std::string::npos);
  } else {
    FUZZ_CHECK(item->find(',') == std::string::npos);
    FUZZ_CHECK(item->empty() || item->back() != ' ');
    FUZZ_CHECK(korvane::splitItem(*item) == item);
  }
  if (item->find('"') == std::string::npos) {
    FUZZ_CHECK(korvane::splitItem("\"" + *item + "\"") == item);
  }
  return 0;
}
