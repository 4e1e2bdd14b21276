#pragma once

#include <string_view>

#include "conversion/source_font.h"
#include "files/file_table.h"

namespace korvane {

/// Reads a source font under file number 1, closed again on return: the header and the letters
/// that the file's size covers, up to mostLetters. A missing file is created and read as empty.
SourceFont readSourceFont(FileTable& files, std::string_view name);

/// Whether the letter just read is the last one: the letter that holds the file's last byte, or
/// the 256th. `lettersRead` counts from 1.
bool lastLetterRead(int lettersRead, double fileSize);

/// A source font's content already in memory, read by the same rule as readSourceFont reads the
/// file: the letter count from the size, a short header or last letter padded with zero bytes.
SourceFont sourceFontOf(std::string_view content);

}  // namespace korvane
