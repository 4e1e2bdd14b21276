/*
 * Moves the header, letters and width of a parsed sheet into a PixelFont, whose other fields keep
 * their defaults.
 */
#include "pfn/sheet_reader.h"

namespace korvane::pfn {

PixelFont readSheet(std::string_view text) {
  fonts::SheetFont sheet = fonts::readSheet(text);
  PixelFont font;
  font.header = std::move(sheet.header);
  font.letters = std::move(sheet.letters);
  font.width = sheet.width;
  return font;
}

}  // namespace korvane::pfn
