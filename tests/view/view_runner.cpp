/*
 * Builds letter fonts in two encodings and runs the programs under test. Both font builders start
 * from the same header and append the letters in order, as binary digits or as raw bytes. Both
 * runners go through runProgram, and the converting one exchanges its fonts as files in the
 * caller's directory.
 */
#include "view_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace korvane::testing {

RunResult runView(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDir, const std::vector<std::string>& prefix,
                  const std::vector<std::string>& environment) {
  RunOptions options;
  options.program = KORVANE_VIEW_BINARY;
  options.arguments = arguments;
  options.workingDir = workingDir;
  // env reads its options first, then NAME=VALUE words, then the command, so `environment` has to
  // go in before `prefix`.
  options.prefix = {"env", "-u", "COLUMNS"};
  options.prefix.insert(options.prefix.end(), environment.begin(), environment.end());
  options.prefix.insert(options.prefix.end(), prefix.begin(), prefix.end());
  return runProgram("", options);
}

std::string pfnLetter(const view::LetterBitmap& rows) {
  std::string text;
  for (std::uint8_t row : rows) {
    // Counting down from bit 7 puts the leftmost pixel first: 0xF0 gives "11110000".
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

std::string convertWithKorvane(const std::filesystem::path& dir, const std::string& pfn,
                               const std::string& target) {
  writeFile(dir / "in.pfn", pfn);
  RunOptions options;
  options.workingDir = dir;
  const RunResult run = runProgram("in.pfn\r\n" + target + "\r\n", options);
  // ASSERT_EQ needs a function returning void, so a failure is only recorded here and the read
  // below still happens.
  EXPECT_EQ(run.exitStatus, 0);
  std::string folded = target;  // korvane folds names to upper case
  // Taking unsigned char keeps bytes above 0x7F from reaching toupper as negative values, which is
  // undefined.
  std::transform(folded.begin(), folded.end(), folded.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return readFile(dir / folded);
}

}  // namespace korvane::testing
