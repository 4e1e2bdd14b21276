#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::pfn {

/// Whether the content begins as a gzip stream does.
bool isGzip(std::string_view content);

/// The content of a gzip stream (one member or several one after the other), read with zlib. A
/// broken stream, or a content of more than toolkit::mostFontBytes, raises a ToolFailure naming the
/// file.
std::string gunzip(std::string_view compressed, std::string_view name);

}  // namespace korvane::pfn
