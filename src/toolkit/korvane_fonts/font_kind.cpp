/*
 * Tells PFN from CPF by a name's extension or by a sample of the bytes after the header, and joins
 * a PFN's parts into its bytes. The two tests don't call each other: the name may give no kind,
 * while the content test gives one for any input, even an empty one. No state is kept here; a
 * forced kind lives in the caller's optional.
 */
#include "toolkit/korvane_fonts/font_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

std::string_view kindName(FontKind kind) { return kind == FontKind::pfn ? "PFN" : "CPF"; }

std::string pfnBytes(std::string_view header, const std::vector<std::string>& letters) {
  std::string bytes(header);
  for (const std::string& letter : letters) bytes += letter;
  return bytes;
}

void forceKind(std::optional<FontKind>& forced, FontKind kind) {
  if (forced && *forced != kind) failExcluding("--pfn", "--cpf");
  forced = kind;
}

std::string extensionOf(std::string_view name) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  const std::string_view base = name.substr(name.rfind('/') + 1);
  const std::size_t dot = base.rfind('.');
  if (dot == base.npos || dot == 0) return "";
  std::string extension(base.substr(dot + 1));
  // tolower is undefined for negative values, which a plain char from 0x80 on may be.
  for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return extension;
}

std::optional<FontKind> kindFromName(std::string_view name) {
  const std::string extension = extensionOf(name);
  if (extension == "pfn") return FontKind::pfn;
  if (extension == "cpf") return FontKind::cpf;
  return std::nullopt;
}

FontKind kindFromContent(std::string_view start) {
  // The min keeps substr from throwing when the start is shorter than the header.
  const std::string_view letters =
      start.substr(std::min(layout::headerLength, start.size())).substr(0, kindSampleLength);
  if (letters.empty()) return FontKind::pfn;
  // A line end or a stray blank weighs nothing against a letter of 128 pixel characters, and
  // packed bytes are "0" or "1" (0x30, 0x31) only by chance.
  const auto pixels =
      std::count_if(letters.begin(), letters.end(), [](char ch) { return ch == '0' || ch == '1'; });
  // A strict majority: of 4096 bytes 2049 must be pixels, and a tie gives CPF.
  return static_cast<std::size_t>(pixels) * 2 > letters.size() ? FontKind::pfn : FontKind::cpf;
}

}  // namespace korvane::toolkit
