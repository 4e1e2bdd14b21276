#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::fonts {

/// The mark a gzip stream begins with.
inline constexpr std::string_view gzipMark = "\x1f\x8b";

/// Whether the content begins as a gzip stream does.
bool isGzip(std::string_view content);

/// The content of a gzip stream as gzip -dc reads it (one member or several one after the other,
/// zero bytes after the last read past), with zlib. A broken stream (or none: a content that does
/// not begin as one, as a file named .gz may), or a content of more than
/// toolkit::mostFontBytes, raises a ToolFailure naming the file.
std::string gunzip(std::string_view compressed, std::string_view name);

/// Whether the content is a whole gzip stream, which gunzip unpacks.
bool readsWholeAsGzip(std::string_view content);

}  // namespace korvane::fonts
