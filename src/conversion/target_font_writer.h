#pragma once

#include <string_view>

#include "conversion/source_font.h"
#include "files/file_table.h"

namespace korvane {

/// Writes a target font under file number 1, closed again on return: the header, then letters 0
/// to letterCount, each packed just before it is written. The file is not emptied first.
void writeTargetFont(FileTable& files, std::string_view name, const SourceFont& font);

}  // namespace korvane
