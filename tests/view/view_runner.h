#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/reference.h"
#include "support/runs/whole_run.h"
#include "view/fonts/view_font.h"

namespace korvane::testing {

/// Runs the built korvane-view with these arguments, in `workingDir`, standard input empty and
/// both output streams to files, COLUMNS unset and the `environment` (NAME=VALUE) set, under the
/// command prefix (for instance to change user).
RunResult runView(const std::vector<std::string>& arguments,
                  const std::filesystem::path& workingDir = std::filesystem::current_path(),
                  const std::vector<std::string>& prefix = {},
                  const std::vector<std::string>& environment = {});

/// Fonts made to measure: a header, and letters given as 16 row bytes each, the most
/// significant bit the leftmost pixel.
inline const std::string testHeader = headerOf(std::string("TESTFONT") + '\x7F');
std::string pfnLetter(const view::LetterBitmap& rows);
std::string pfnFont(const std::vector<view::LetterBitmap>& letters);
std::string cpfFont(const std::vector<view::LetterBitmap>& letters);

/// A header as a drawing shows it: its bytes as hexadecimal digits, then as text, a dot for
/// each byte that is not printable ASCII.
inline std::string shownHeader(std::string_view header) {
  std::string text;
  for (char ch : header) text += ch >= ' ' && ch <= '~' ? ch : '.';
  return hexBytes(header) + "  " + text;
}

/// The example font that korvane's README converts, and the CPF it makes of it.
std::filesystem::path examplePath(const std::string& name);

/// Converts `pfn` with the built korvane into `target` in `dir` (an existing file is written
/// over, as korvane does), answering its two questions from redirected input; gives the bytes
/// of the file it wrote.
std::string convertWithKorvane(const std::filesystem::path& dir, const std::string& pfn,
                               const std::string& target = "out.cpf");

}  // namespace korvane::testing
