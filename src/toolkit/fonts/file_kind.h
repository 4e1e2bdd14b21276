#pragma once

#include <optional>
#include <string_view>

#include "toolkit/fonts/readers/sheet_format.h"
#include "toolkit/korvane_fonts/font_kind.h"

namespace korvane::fonts {

/// Every kind of font file the tools read. gzip wraps one of the others. A PNG is a kind of its
/// own, an image, whose letters the tools read as they read a PFN's.
enum class FileKind { psf, gzip, sheet, bdf, pcf, sfnt, hex, pfn, cpf, png };

/// "PSF", "gzip", "sheet", "BDF", "PCF", "OpenType", "hex", "PFN", "CPF", "PNG".
std::string_view fileKindName(FileKind kind);

/// FileKind::pfn or FileKind::cpf.
FileKind fileKindOf(toolkit::FontKind kind);

/// The kind its first bytes tell by their magic (a PSF1 or PSF2 mark, gzip's, the sheet's first
/// line, STARTFONT, PCF's mark, an SFNT's version tag, a collection's "ttcf" or a WOFF's
/// "wOFF" and "wOF2", PNG's signature); none when they tell none.
std::optional<FileKind> kindFromMagic(std::string_view content);

/// The kind a name tells by its extension in any case (.psf, .gz, .bdf, .pcf, .otb, .ttf, .otf,
/// .ttc, .otc, .woff, .woff2, .hex, .pfn, .cpf, .sheet, .png); none for any other.
std::optional<FileKind> kindFromExtension(std::string_view name);

/// The kind a file's first bytes or its name tell surely: its magic, else its name's extension,
/// else whether its first line is a hex glyph; none when they tell none.
std::optional<FileKind> kindToldForSure(std::string_view content, std::string_view name);

/// The kind a file's first bytes tell: its magic, else its name's extension, else whether its
/// first line is a hex glyph, else the PFN or CPF its content tells (toolkit::kindFromContent).
/// A forced PFN or CPF (--pfn, --cpf) comes before everything. What the whole file tells besides
/// (a gzip stream's content, a magic that yields to a .pfn or .cpf name) is fontContentOf's.
FileKind kindTold(std::string_view content, std::string_view name,
                  std::optional<toolkit::FontKind> forced = std::nullopt);

}  // namespace korvane::fonts
