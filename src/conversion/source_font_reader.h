#pragma once

#include <string_view>

#include "conversion/source_font.h"
#include "files/file_table.h"

namespace korvane {

// Reads a source font under file number 1, which is closed again on return: the header and as
// many letters as the file's size covers, up to 256. A missing file is created and read as empty.
SourceFont readSourceFont(FileTable& files, std::string_view name);

}  // namespace korvane
