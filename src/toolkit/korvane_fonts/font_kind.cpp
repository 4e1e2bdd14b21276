/*
 * Settles whether a font is a PFN or a CPF, from an option, from the file name's extension or,
 * failing that, from a sample of its bytes.
 */
#include "toolkit/korvane_fonts/font_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

std::string_view kindName(FontKind kind) { return kind == FontKind::pfn ? "PFN" : "CPF"; }

// The same option given twice is accepted; only the opposite one fails.
void forceKind(std::optional<FontKind>& forced, FontKind kind) {
  if (forced && *forced != kind) failExcluding("--pfn", "--cpf");
  forced = kind;
}

std::optional<FontKind> kindFromName(std::string_view name) {
  const auto slash = name.rfind('/');
  const std::string_view base = slash == name.npos ? name : name.substr(slash + 1);
  // Something must come before the dot: "a.pfn" has a kind, while ".pfn" alone has none.
  if (base.size() <= 4 || base[base.size() - 4] != '.') return std::nullopt;
  std::string extension(base.substr(base.size() - 3));
  for (char& ch : extension) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (extension == "PFN") return FontKind::pfn;
  if (extension == "CPF") return FontKind::cpf;
  return std::nullopt;
}

FontKind kindFromContent(std::string_view start) {
  // The min keeps substr from throwing on a file shorter than the header, which then counts as
  // having no letters.
  const std::string_view letters =
      start.substr(std::min(layout::headerLength, start.size())).substr(0, kindSampleLength);
  if (letters.empty()) return FontKind::pfn;
  // A line end or a stray blank weighs nothing against a letter of 128 pixel characters, and
  // packed bytes are "0" or "1" (0x30, 0x31) only by chance.
  const auto pixels =
      std::count_if(letters.begin(), letters.end(), [](char ch) { return ch == '0' || ch == '1'; });
  // More than half must be pixels: of 4096 bytes, 2049 make a PFN and 2048 a CPF.
  return static_cast<std::size_t>(pixels) * 2 > letters.size() ? FontKind::pfn : FontKind::cpf;
}

}  // namespace korvane::toolkit
