/*
 * Decides from the text of a path alone whether Windows would take its last component for a
 * device, and rewrites the path only then.
 */
#include "files/host/windows/windows_path_names.h"

#include <algorithm>

#include "files/form_path.h"

namespace korvane {

bool namesReservedDevice(std::string_view component) {
  // Windows parts the base name at the first dot and drops the blanks at its end.
  std::string base;
  // "con .txt" is cut to "con ", folded and trimmed to "CON", which matches.
  for (char ch : component.substr(0, component.find('.'))) base += foldCase(ch);
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"}) {
    if (base == device) return true;
  }
  // "COM1" matches; "COM0" and "COM10" do not.
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '1' && base[3] <= '9';
}

std::string windowsPath(std::string_view formedPath) {
  const std::size_t lastSeparator = formedPath.find_last_of("\\/");
  const std::string_view last =
      formedPath.substr(lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1);
  if (!namesReservedDevice(last)) return std::string(formedPath);
  std::string literal = R"(\\?\)";
  literal += formedPath;
  // Skips the four characters of the prefix. Windows does not turn slashes into backslashes in a
  // literal path.
  std::replace(literal.begin() + 4, literal.end(), '/', '\\');
  return literal;
}

}  // namespace korvane
