// Any typed name, with one of a few current directories: a path is formed or error 64 or 68 is
// raised. A formed path keeps every rule of a path, and forming it again changes nothing.
//
// The first byte chooses the current directory of drive C; the rest is the name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/form_path.h"
#include "fuzz_check.h"
#include "support/places.h"
#include "support/raised.h"

namespace {

using namespace korvane;

// Nine components that keep the name rules, 116 characters: room for a few more of a name.
std::string longDirectory() {
  std::string directory;
  for (int i = 0; i < 9; ++i) directory += "ABCDEFGH.XYZ\\";
  directory.pop_back();
  return directory;
}

// The current directories come as the host gives them; these keep the name rules, so that a
// formed path can be formed again unchanged.
const std::array<std::optional<std::string>, 6> currentDirectories{
    std::nullopt,          std::string(),   std::string("FONTS"), std::string("A\\B.C/D"),
    std::string("DEEP\\"), longDirectory(),
};

bool isForbiddenInName(unsigned char byte) {
  return byte < 0x20 || byte >= 0x7F ||
         std::string_view("\"+,:;<=>[]|").find(static_cast<char>(byte)) != std::string_view::npos;
}

// The components that the name added, after the drive and the current directory.
void checkComponents(std::string_view path, std::size_t from) {
  std::string_view rest = path.substr(from);
  std::size_t lastStart = 0;
  for (std::size_t start = 0; start <= rest.size();) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    std::string_view component = rest.substr(start, end - start);
    FUZZ_CHECK(component != "." && component != "..");
    std::size_t dot = component.find('.');
    FUZZ_CHECK(dot == std::string_view::npos ||
               component.find('.', dot + 1) == std::string_view::npos);
    FUZZ_CHECK((dot == std::string_view::npos ? component.size() : dot) <= 8);
    for (char ch : component) {
      FUZZ_CHECK(!isForbiddenInName(static_cast<unsigned char>(ch)));
      FUZZ_CHECK(!(ch >= 'a' && ch <= 'z'));
    }
    lastStart = start;
    start = end + 1;
  }
  std::string_view last = rest.substr(lastStart);
  FUZZ_CHECK(last.find_first_of("*?") == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  DriveState drives;
  drives.currentDirectory = currentDirectories[data[0] % currentDirectories.size()];
  std::string_view name(reinterpret_cast<const char*>(data + 1), size - 1);

  std::string path;
  if (int raised =
          testing::raisedNumber([&] { path = formPath(name, drives, testing::testPlace); })) {
    FUZZ_CHECK(raised == 64 || raised == 68);
    return 0;
  }
  FUZZ_CHECK(path.size() >= 3 && path.size() <= longestPath);
  FUZZ_CHECK(path[1] == ':' && isSeparator(path[2]));
  FUZZ_CHECK(!(path[0] >= 'a' && path[0] <= 'z'));

  // Where the name's own components begin: after the root, or after the current directory.
  std::size_t from = 3;
  bool relative = name.size() < 2 || name[1] != ':' ? name.empty() || !isSeparator(name[0])
                                                    : name.size() == 2 || !isSeparator(name[2]);
  if (relative && !drives.currentDirectory->empty()) {
    const std::string& directory = *drives.currentDirectory;
    std::string prefix = "C:\\" + directory + (isSeparator(directory.back()) ? "" : "\\");
    // Two dots may have climbed into the current directory; otherwise it stands unchanged.
    if (path.compare(0, prefix.size(), prefix) == 0) from = prefix.size();
  }
  if (from < path.size()) checkComponents(path, from);

  // A formed path is formed again unchanged, never refused.
  std::string again;
  FUZZ_CHECK(testing::raisedNumber([&] { again = formPath(path, drives, testing::testPlace); }) ==
             0);
  FUZZ_CHECK(again == path);
  return 0;
}
