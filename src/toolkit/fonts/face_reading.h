#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/file_kind.h"

namespace korvane::fonts {

/// A file's content as the tools read it, and its kind, told as kindTold tells it, with what
/// only the whole file tells: a gzip stream (or a file named .gz) is unpacked as gzip -dc
/// unpacks it, or refused as no whole gzip stream, and the kind of what is inside told by the
/// name without its ".gz"; and a file named .pfn or .cpf (any case) whose magic tells another
/// kind is the PFN or CPF its name says, unless it reads whole as that kind (its glyphs fill a
/// console font, its gzip stream unpacks, FreeType opens it). An image (PNG) is its own kind,
/// which the tools read as the letters drawn in it (imageFontOf).
struct FontContent {
  std::string bytes;
  FileKind kind = FileKind::pfn;
};
FontContent fontContentOf(std::string content, std::string_view name,
                          std::optional<toolkit::FontKind> forced = std::nullopt);

/// Whether the kind is a bitmap font that readFace reads: PSF, BDF, PCF, OpenType, hex.
bool isBitmapFont(FileKind kind);

/// The face of a bitmap font of that kind, read by its kind's reader, as the request asks for
/// it. Raises a ToolFailure naming the file for a font that cannot be read.
Face readFace(const FontContent& content, std::string_view name, const FaceRequest& request);

}  // namespace korvane::fonts
