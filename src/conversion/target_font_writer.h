#pragma once

#include <string_view>

#include "conversion/source_font.h"
#include "files/file_table.h"

namespace korvane {

// Writes a target font under file number 1, which is closed again on return: the header, then
// the letters 0 to letterCount packed, each just before it is written. The file is not emptied
// first: what it held beyond the written bytes stays.
void writeTargetFont(FileTable& files, std::string_view name, const SourceFont& font);

}  // namespace korvane
