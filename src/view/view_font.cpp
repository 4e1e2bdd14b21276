/*
 * Turns a font file's bytes into letters ready to draw, held as row bytes whichever layout they
 * came in. Once the kind is settled, loadViewFont cuts what follows the header into pieces of that
 * kind's letter length. CPF pieces are copied as they are, while PFN pieces go through packLetter,
 * whose RuntimeError becomes the letter's refusal text instead of ending the load.
 */
#include "view/view_font.h"

#include <algorithm>
#include <string>

#include "conversion/letter_packer.h"
#include "errors/runtime_error.h"

namespace korvane::view {
namespace {

bool isPixelCharacter(char ch) { return (ch >= '0' && ch <= '9') || ch == '%'; }

// What stops korvane at a letter it cannot pack, in its own words and then in plain ones.
std::string refusalOf(const RuntimeError& error) {
  std::string reason = "korvane stops with \"";
  reason += errorMessage(error.errorNumber);
  reason += "\": ";
  reason += error.errorNumber == numberOf(ErrorNumber::typeMismatch)
                ? "a \"%\" among its pixel characters"
                : "a row group of 32 pixel characters worth 2^32 or more";
  return reason;
}

ViewLetter storedLetter(std::string_view bytes) {
  ViewLetter letter;
  // The copy does not check for room: bytes must be no longer than rows.
  std::transform(bytes.begin(), bytes.end(), letter.rows.begin(),
                 [](char byte) { return static_cast<std::uint8_t>(byte); });
  return letter;
}

ViewLetter packedLetter(std::string_view letterText) {
  try {
    // The place a failure would be reported from means nothing here: the failure is shown.
    const PackedLetter packed = packLetter(letterText, Location{});
    return storedLetter(std::string_view(packed.data(), packed.size()));
  } catch (const RuntimeError& error) {
    // Its rows stay zero, and it still takes its place in the list, so the letters after it keep
    // their numbers.
    ViewLetter letter;
    letter.refusal = refusalOf(error);
    return letter;
  }
}

}  // namespace

std::size_t letterLength(FontKind kind) {
  return kind == FontKind::pfn ? pfnLetterLength : cpfLetterLength;
}

std::string_view kindName(FontKind kind) { return kind == FontKind::pfn ? "PFN" : "CPF"; }

FontKind detectFontKind(std::string_view content) {
  // The min keeps substr from throwing on content shorter than a header. Nothing is left to test
  // then, and all_of is true for an empty range, so the answer is PFN.
  const std::string_view letters = content.substr(std::min(headerLength, content.size()));
  return std::all_of(letters.begin(), letters.end(), isPixelCharacter) ? FontKind::pfn
                                                                       : FontKind::cpf;
}

ViewFont loadViewFont(std::string_view content, FontKind kind) {
  ViewFont font;
  font.kind = kind;
  font.header = std::string(content.substr(0, headerLength));
  const std::string_view letters = content.substr(headerLength);
  const std::size_t length = letterLength(kind);
  font.letters.reserve(letters.size() / length);
  // With 40 bytes after a CPF header, letters start at 0 and 16; a third would end at 48, so 8
  // bytes are counted as left over.
  for (std::size_t start = 0; start + length <= letters.size(); start += length) {
    const std::string_view bytes = letters.substr(start, length);
    font.letters.push_back(kind == FontKind::pfn ? packedLetter(bytes) : storedLetter(bytes));
  }
  font.leftOver = letters.size() % length;
  return font;
}

}  // namespace korvane::view
