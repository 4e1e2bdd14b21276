#include "pfn/pixel_font.h"

#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/face.h"

namespace korvane::pfn {

std::string codeText(std::size_t code) { return fonts::byteText(code); }

std::string letterOfBytes(std::string_view bytes) {
  std::string letter;
  letter.reserve(bytes.size() * 8);
  for (char byte : bytes) {
    for (std::size_t bit = 0; bit < 8; ++bit) {
      letter += layout::cpfPixelSet(static_cast<std::uint8_t>(byte), bit) ? '1' : '0';
    }
  }
  return letter;
}

}  // namespace korvane::pfn
