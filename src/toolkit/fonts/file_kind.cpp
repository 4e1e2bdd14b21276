/*
 * Tells a font file's kind from its first bytes and its name by searching the rows of the kind
 * table. The tests run from the strongest evidence to the weakest, and the first that answers ends
 * the search, so a file that begins with STARTFONT is BDF even when named .hex.
 */
#include "toolkit/fonts/file_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/fonts/kind_table.h"

namespace korvane::fonts {

namespace {

// isxdigit is undefined for a negative int, which a plain char above 0x7F may become; hence the
// cast.
bool isHexDigit(char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }

// A first line as a hex font's: a code point of 4 to 6 digits, a colon, digits.
bool looksLikeHex(std::string_view content) {
  const std::size_t colon = content.find(':');
  // In "0041:" the colon is at index 4, the lowest allowed.
  if (colon < 4 || colon > 6 || colon == content.npos) return false;
  if (!std::all_of(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(colon),
                   isHexDigit)) {
    return false;
  }
  // substr shortens the piece when the content ends early, so the size check refuses fewer than 32
  // digits; what follows them is not looked at.
  const std::string_view rest = content.substr(colon + 1, 32);
  return rest.size() == 32 && std::all_of(rest.begin(), rest.end(), isHexDigit);
}

}  // namespace

FileKind fileKindOf(toolkit::FontKind kind) {
  return kind == toolkit::FontKind::pfn ? FileKind::pfn : FileKind::cpf;
}

std::string_view fileKindName(FileKind kind) { return rowOf(kind).name; }

std::optional<FileKind> kindFromMagic(std::string_view content) {
  for (const KindRow& row : kindRows()) {
    for (const std::string_view mark : row.marks) {
      // Unused slots of a row's array are empty, and every content starts with an empty mark, so
      // without this test the first spare slot would match.
      if (!mark.empty() && content.starts_with(mark)) return row.kind;
    }
  }
  return std::nullopt;
}

std::optional<FileKind> kindFromExtension(std::string_view name) {
  const std::string extension = toolkit::extensionOf(name);
  if (extension.empty()) return std::nullopt;
  for (const KindRow& row : kindRows()) {
    for (const std::string_view known : row.extensions) {
      if (!known.empty() && extension == known) return row.kind;
    }
  }
  return std::nullopt;
}

std::optional<FileKind> kindToldForSure(std::string_view content, std::string_view name) {
  if (const auto magic = kindFromMagic(content)) return magic;
  if (const auto extension = kindFromExtension(name)) return extension;
  if (looksLikeHex(content)) return FileKind::hex;
  return std::nullopt;
}

FileKind kindTold(std::string_view content, std::string_view name,
                  std::optional<toolkit::FontKind> forced) {
  if (forced) return fileKindOf(*forced);
  if (const auto told = kindToldForSure(content, name)) return *told;
  return fileKindOf(toolkit::kindFromContent(content));
}

}  // namespace korvane::fonts
