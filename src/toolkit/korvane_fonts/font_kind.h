#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/font_layouts.h"

namespace korvane::toolkit {

/// The two layouts the tools read: a 9-byte header, then letters of 128 pixel characters (PFN)
/// or of 16 packed bytes (CPF).
enum class FontKind { pfn, cpf };

/// "PFN" or "CPF".
std::string_view kindName(FontKind kind);

/// The extension of a name's last part, in lower case, without its dot: "gz" for "Font.PSF.GZ";
/// empty for a name without one and for a dotfile's name (".pfn").
std::string extensionOf(std::string_view name);

/// The kind a name tells by its extension, .PFN or .CPF in any case; none for any other name.
std::optional<FontKind> kindFromName(std::string_view name);

/// How many bytes after the header tell a file's kind by its content.
inline constexpr std::size_t kindSampleLength = 4096;

/// The kind of a file whose name says nothing, from its first bytes (the first kindSampleLength
/// after the header): PFN when nothing follows the header or most of what follows is the pixel
/// characters "0" and "1"; else CPF.
FontKind kindFromContent(std::string_view start);

/// A PFN's bytes: its header, then its letters of 128 pixel characters each.
std::string pfnBytes(std::string_view header, const std::vector<std::string>& letters);

/// The kind --pfn or --cpf forces; the other one given before raises a usage ToolFailure.
void forceKind(std::optional<FontKind>& forced, FontKind kind);

}  // namespace korvane::toolkit
