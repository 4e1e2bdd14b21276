/*
 * Turns a sheet's font and packed glyph bytes into the forms that the jobs of korvane-pfn share.
 */
#include "pfn/pixel_font.h"

namespace korvane::pfn {

PixelFont pixelFontOf(fonts::SheetFont sheet) {
  PixelFont font;
  font.header = std::move(sheet.header);
  font.letters = std::move(sheet.letters);
  font.width = sheet.width;
  return font;
}

std::string letterOfBytes(std::string_view bytes) {
  std::string letter;
  // Eight characters a byte: 16 bytes give a letter of 128.
  letter.reserve(bytes.size() * 8);
  for (char byte : bytes) {
    for (std::size_t bit = 0; bit < 8; ++bit) {
      letter += layout::cpfPixelSet(static_cast<std::uint8_t>(byte), bit) ? '1' : '0';
    }
  }
  return letter;
}

}  // namespace korvane::pfn
