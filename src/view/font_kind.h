#pragma once

#include <optional>
#include <string_view>

namespace korvane::view {

/// The two layouts the viewer reads: a 9-byte header, then letters of 128 pixel characters
/// (PFN) or of 16 packed bytes (CPF).
enum class FontKind { pfn, cpf };

std::string_view kindName(FontKind kind);

/// The kind a name tells by its extension, .PFN or .CPF in any case; none for any other name.
std::optional<FontKind> kindFromName(std::string_view name);

/// The kind of a file whose name says nothing, from its first bytes: PFN when nothing follows
/// the header or most of what follows is the pixel characters "0" and "1"; else CPF.
FontKind kindFromContent(std::string_view start);

}  // namespace korvane::view
