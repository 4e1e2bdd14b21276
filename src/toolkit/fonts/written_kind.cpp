/*
 * Puts file kinds into words and tells which kind an existing file holds, then joins both into the
 * rule for writing over a target. One function words both the kind to be written and the kind
 * found, so equal kinds give equal words.
 */
#include "toolkit/fonts/written_kind.h"

#include "conversion/font_layouts.h"
#include "toolkit/korvane_fonts/font_kind.h"

namespace korvane::fonts {

std::string heldWords(FileKind kind) {
  switch (kind) {
    case FileKind::gzip: return "a gzip file";
    case FileKind::sheet: return "a sheet";
    case FileKind::sfnt: return "an OpenType font";
    case FileKind::png: return "an image";
    default: return "a " + std::string(fileKindName(kind)) + " font";
  }
}

std::optional<FileKind> heldKindOf(std::string_view start, std::string_view name) {
  if (const std::optional<FileKind> told = kindToldForSure(start, name)) return told;
  // Strictly longer than the header, so that at least one byte after it is there to judge by.
  if (start.size() > layout::headerLength &&
      toolkit::kindFromContent(start) == toolkit::FontKind::pfn) {
    return FileKind::pfn;
  }
  return std::nullopt;
}

toolkit::WrittenKind writtenKind(FileKind kind) {
  return {heldWords(kind),
          [](std::string_view start, std::string_view name) -> std::optional<std::string> {
            const std::optional<FileKind> held = heldKindOf(start, name);
            if (!held) return std::nullopt;
            return heldWords(*held);
          }};
}

}  // namespace korvane::fonts
