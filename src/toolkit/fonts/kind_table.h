#pragma once

#include <array>
#include <span>
#include <string_view>

#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/file_kind.h"

namespace korvane::fonts {

/// What the tools know of one kind of font file: its name, the marks and extensions that tell
/// it, and, for a bitmap font, its reader. A new kind is a FileKind, its reader under readers/
/// and a row of kindRows().
struct KindRow {
  FileKind kind;
  std::string_view name;                         ///< "PSF", "BDF", ...
  std::array<std::string_view, 6> marks{};       ///< what its content may begin with
  std::array<std::string_view, 7> extensions{};  ///< its names' extensions, in lower case
  /// The face of a font of this kind; none for a kind that is no bitmap font.
  Face (*read)(std::string_view content, std::string_view name,
               const FaceRequest& request) = nullptr;
  /// Whether a content that begins with its mark reads whole as this kind; none where the
  /// mark tells enough.
  bool (*readsWhole)(std::string_view content) = nullptr;
};

/// Every kind, one row each, in the order their marks are tried.
std::span<const KindRow> kindRows();

/// The row of the kind.
const KindRow& rowOf(FileKind kind);

}  // namespace korvane::fonts
