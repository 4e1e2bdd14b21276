#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/files/output_file.h"
#include "toolkit/fonts/file_kind.h"

namespace korvane::fonts {

/// What a file of the kind holds, in words: "a PSF font", "a sheet", "a gzip file", "an image".
std::string heldWords(FileKind kind);

/// The kind an existing file holds as far as it tells one surely: its magic, else its name's
/// extension, else a first line as a hex font's, else the pixel characters of a PFN after its
/// header. None for anything else, a CPF without its extension among it, since any bytes may be
/// one.
std::optional<FileKind> heldKindOf(std::string_view start, std::string_view name);

/// The rule of an existing target for a file of the kind: replaced where it holds the same kind
/// or none told, else refused naming what it holds (toolkit::OutputFile).
toolkit::WrittenKind writtenKind(FileKind kind);

}  // namespace korvane::fonts
