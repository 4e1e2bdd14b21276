#include "view_runner.h"

namespace korvane::testing {

RunResult runView(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDir, const std::vector<std::string>& prefix) {
  RunOptions options;
  options.program = KORVANE_VIEW_BINARY;
  options.arguments = arguments;
  options.workingDir = workingDir;
  options.prefix = prefix;
  return runProgram("", options);
}

std::string pfnLetter(const view::LetterBitmap& rows) {
  std::string text;
  for (std::uint8_t row : rows) {
    for (int bit = 7; bit >= 0; --bit) text += (row >> bit & 1) != 0 ? '1' : '0';
  }
  return text;
}

std::string pfnFont(const std::vector<view::LetterBitmap>& letters) {
  std::string font = testHeader;
  for (const auto& rows : letters) font += pfnLetter(rows);
  return font;
}

std::string cpfFont(const std::vector<view::LetterBitmap>& letters) {
  std::string font = testHeader;
  for (const auto& rows : letters) font.append(rows.begin(), rows.end());
  return font;
}

std::filesystem::path examplePath(const std::string& name) {
  return std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / name;
}

}  // namespace korvane::testing
