#include "pfn/font_reading.h"

#include <algorithm>

#include "conversion/letter_packer.h"
#include "conversion/source_font_reader.h"
#include "errors/error_number.h"
#include "errors/runtime_error.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::pfn {

using toolkit::fail;
using toolkit::printableText;

namespace {

std::string plural(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

}  // namespace

FontRead readPfn(std::string_view content) {
  const SourceFont source = sourceFontOf(content);
  FontRead read;
  read.font.header = source.header;
  const auto count = static_cast<std::size_t>(source.letterCount);
  read.font.letters.assign(source.letters.begin(), source.letters.begin() + source.letterCount);
  const std::size_t end = layout::pfnLetterOffset(count);
  if (content.size() < end) {
    read.font.missingBytes = end - content.size();
  } else if (content.size() > end) {
    read.leftOut = plural(content.size() - end, "byte") + " after letter 0xFF left out, " +
                   "which korvane does not read";
  }
  return read;
}

CpfLetters cpfLettersOf(std::string_view content) {
  CpfLetters result;
  const std::string_view letters = content.substr(layout::headerLength);
  for (std::size_t start = 0; start + layout::cpfLetterLength <= letters.size();
       start += layout::cpfLetterLength) {
    result.letters.emplace_back(letters.substr(start, layout::cpfLetterLength));
  }
  result.leftOver = letters.size() % layout::cpfLetterLength;
  // The letter korvane writes after the last one it read is all zero bytes; a font of that
  // letter alone keeps it, so that there is a letter to show.
  if (result.letters.size() >= 2 &&
      result.letters.back() == std::string(layout::cpfLetterLength, '\0')) {
    result.letters.pop_back();
    result.addedLetterLeftOut = true;
  }
  return result;
}

FontRead readCpf(std::string_view content) {
  const CpfLetters cpf = cpfLettersOf(content);
  FontRead read;
  read.font.header = std::string(content.substr(0, layout::headerLength));
  read.font.addedLetterLeftOut = cpf.addedLetterLeftOut;
  for (std::size_t i = 0; i < std::min(cpf.letters.size(), mostSheetLetters); ++i) {
    read.font.letters.push_back(letterOfBytes(cpf.letters[i]));
  }
  if (cpf.letters.size() > mostSheetLetters) {
    read.leftOut = plural(cpf.letters.size() - mostSheetLetters, "letter") +
                   " after letter 0xFF left out, which a sheet does not hold";
  } else if (cpf.leftOver > 0) {
    read.leftOut = plural(cpf.leftOver, "byte") + " left over after the last whole letter of " +
                   std::to_string(layout::cpfLetterLength) + " bytes";
  }
  return read;
}

std::vector<std::string> packedPfnLetters(std::string_view content, std::string_view name) {
  const SourceFont source = sourceFontOf(content);
  std::vector<std::string> packed;
  for (std::size_t i = 0; i < static_cast<std::size_t>(source.letterCount); ++i) {
    try {
      const PackedLetter letter = packLetter(source.letters[i], Location{});
      packed.emplace_back(letter.begin(), letter.end());
    } catch (const RuntimeError& error) {
      fail(printableText(name) + ": letter " + codeText(i) + " is one korvane cannot pack: " +
           (error.errorNumber == numberOf(ErrorNumber::typeMismatch)
                ? "a '%' among its pixel characters"
                : "a group of 32 pixel characters worth 2^32 or more"));
    }
  }
  return packed;
}

PixelFont fontOfPsf(const PsfFont& psf, std::size_t first, std::string_view name) {
  if (psf.width * psf.height != layout::pfnLetterLength || !letterWidthFits(psf.width)) {
    fail(printableText(name) + ": glyphs of " + std::to_string(psf.width) + " x " +
         std::to_string(psf.height) + " pixels; a letter is 128 pixels: 8 x 16, 16 x 8 or 32 x 4");
  }
  if (first >= psf.glyphCount()) {
    fail(printableText(name) + ": no glyph " + std::to_string(first) + ": the font holds " +
         plural(psf.glyphCount(), "glyph"));
  }
  PixelFont font;
  static_assert(std::string_view("KORVANE").size() + 2 == layout::headerLength);
  font.header = "KORVANE";
  font.header += static_cast<char>(psf.width);
  font.header += static_cast<char>(psf.height);
  font.width = psf.width;
  const std::size_t end = std::min(psf.glyphCount(), first + mostSheetLetters);
  for (std::size_t i = first; i < end; ++i) font.letters.push_back(letterOfBytes(psf.glyph(i)));
  return font;
}

std::string pfnBytes(const PixelFont& font) {
  std::string bytes = font.header;
  for (const std::string& letter : font.letters) bytes += letter;
  return bytes;
}

}  // namespace korvane::pfn
