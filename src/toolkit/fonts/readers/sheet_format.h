#pragma once

#include <optional>
#include <string_view>

namespace korvane::fonts {

/// The words of a sheet, which the reader takes and the writer writes.
namespace sheet {
inline constexpr std::string_view firstLine = "korvane-pfn sheet";
inline constexpr std::string_view header = "header";
inline constexpr std::string_view width = "width";
inline constexpr std::string_view letter = "letter";
inline constexpr char comment = ';';  // from here to the line's end
inline constexpr char set = '#';
inline constexpr char clear = '.';
inline constexpr std::string_view blanks = " \t\r";
}  // namespace sheet

/// A PFN byte as a sheet's row shows it: "#" for "1", "." for "0", the digits 2 to 9 and "%"
/// as themselves; nothing for any other byte, which the writer draws as clear.
constexpr std::optional<char> sheetPixel(char pfnByte) {
  if (pfnByte == '1') return sheet::set;
  if (pfnByte == '0') return sheet::clear;
  if ((pfnByte >= '2' && pfnByte <= '9') || pfnByte == '%') return pfnByte;
  return std::nullopt;
}

/// A character of a sheet's row as the PFN byte it stands for: the other way round, and "0" and
/// "1" as themselves too; nothing for a character that means nothing there.
constexpr std::optional<char> pfnPixel(char sheetByte) {
  if (sheetByte == sheet::set) return '1';
  if (sheetByte == sheet::clear) return '0';
  if ((sheetByte >= '0' && sheetByte <= '9') || sheetByte == '%') return sheetByte;
  return std::nullopt;
}

}  // namespace korvane::fonts
