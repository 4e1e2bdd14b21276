// Any file content, read and drawn as korvane-view does: the letters account for every byte,
// plain text carries no escape or control byte but the line end, and the image holds every
// letter's pixels where the sheet puts them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "view/png_sheet.h"
#include "view/text_drawing.h"
#include "view/view_failure.h"
#include "view/view_font.h"

namespace {

using namespace korvane::view;

bool plainText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return (byte < 0x20 && byte != '\n') || byte == 0x7f;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses how the rest is read and drawn.
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
  if (content.size() < headerLength) return 0;

  const FontKind kind = (choice & 3) == 1   ? FontKind::pfn
                        : (choice & 3) == 2 ? FontKind::cpf
                                            : detectFontKind(content);
  const ViewFont font = loadViewFont(content, kind);
  FUZZ_CHECK(font.kind == kind);
  FUZZ_CHECK(font.header == content.substr(0, headerLength));
  FUZZ_CHECK(font.leftOver < letterLength(kind));
  FUZZ_CHECK(headerLength + font.letters.size() * letterLength(kind) + font.leftOver ==
             content.size());
  for (const ViewLetter& letter : font.letters) {
    FUZZ_CHECK(kind == FontKind::pfn || letter.refusal.empty());
  }

  const DrawStyle style{(choice & 4) != 0, false};
  const std::size_t perRow = 1 + (choice >> 4);
  FUZZ_CHECK(plainText(drawSheet(font, perRow, style)));
  if (!font.letters.empty()) {
    const std::size_t index = choice % font.letters.size();
    FUZZ_CHECK(plainText(drawLargeLetter(font, index, style)));
  }

  try {
    const int scale = 1 + ((choice >> 3) & 1);
    const SheetImage image = sheetImage(font.letters, scale);
    FUZZ_CHECK(!font.letters.empty());
    FUZZ_CHECK(image.colours.size() == image.width * image.height);
    // Each drawn letter's pixels, at its place on the sheet: 16 letters to a row at the most.
    const std::size_t columns = std::min<std::size_t>(font.letters.size(), 16);
    const auto k = static_cast<std::size_t>(scale);
    for (std::size_t index = 0; index < font.letters.size(); ++index) {
      const ViewLetter& letter = font.letters[index];
      const std::size_t left = index % columns * (letterColumns * k + 1);
      const std::size_t top = index / columns * (letterRows * k + 1);
      for (std::size_t row = 0; row < letterRows; ++row) {
        for (std::size_t column = 0; column < letterColumns; ++column) {
          const std::uint8_t colour =
              image.colours[(top + row * k) * image.width + left + column * k];
          const std::uint8_t expected = !letter.refusal.empty()              ? refusedLetter
                                        : pixelSet(letter.rows, row, column) ? setPixel
                                                                             : clearPixel;
          FUZZ_CHECK(colour == expected);
        }
      }
    }
  } catch (const ViewFailure&) {
    FUZZ_CHECK(font.letters.empty());
  }
  return 0;
}
