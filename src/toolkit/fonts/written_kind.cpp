#include "toolkit/fonts/written_kind.h"

#include "conversion/font_layouts.h"
#include "toolkit/korvane_fonts/font_kind.h"

namespace korvane::fonts {

std::string heldWords(FaceKind kind) {
  switch (kind) {
    case FaceKind::gzip: return "a gzip file";
    case FaceKind::sheet: return "a sheet";
    case FaceKind::sfnt: return "an OpenType font";
    case FaceKind::png: return "an image";
    default: return "a " + std::string(faceKindName(kind)) + " font";
  }
}

std::optional<FaceKind> heldKindOf(std::string_view start, std::string_view name) {
  if (const std::optional<FaceKind> told = toldKindOf(start, name)) return told;
  if (start.size() > layout::headerLength &&
      toolkit::kindFromContent(start) == toolkit::FontKind::pfn) {
    return FaceKind::pfn;
  }
  return std::nullopt;
}

toolkit::WrittenKind writtenKind(FaceKind kind) {
  return {heldWords(kind),
          [](std::string_view start, std::string_view name) -> std::optional<std::string> {
            const std::optional<FaceKind> held = heldKindOf(start, name);
            if (!held) return std::nullopt;
            return heldWords(*held);
          }};
}

}  // namespace korvane::fonts
