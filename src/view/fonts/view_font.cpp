/*
 * Turns a font file's bytes into letters that can be drawn, and works out what korvane would make
 * of them. Loading a PFN packs its letters at once and keeps bitmaps, texts, refusals and stray
 * bytes in memory, while a CPF keeps only a pointer to its file and reads letters on request.
 * Bitmap requests go through one range lookup that picks between these two stores, and the CPF
 * korvane would write is built from the packed letters.
 */
#include "view/fonts/view_font.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "conversion/source_font_reader.h"
#include "toolkit/korvane_fonts/korvane_packing.h"

namespace korvane::view {
namespace {

bool weighs(char ch) { return (ch >= '0' && ch <= '9') || ch == '%'; }

// Letters are laid out row by row: with 8 columns, character 19 is at row 2, column 3.
PixelPlace placeOf(std::size_t character) {
  return {character / letterColumns, character % letterColumns};
}

// Takes at most letterRows bytes, since the copy into the fixed array has no bound of its own.
ViewLetter storedLetter(std::string_view bytes) {
  ViewLetter letter;
  std::transform(bytes.begin(), bytes.end(), letter.rows.begin(),
                 [](char byte) { return static_cast<std::uint8_t>(byte); });
  return letter;
}

// A refused letter keeps blank rows, so the refusal text is what tells it from an empty one.
ViewLetter packedLetter(std::string_view letterText) {
  const toolkit::KorvanePacking packing = toolkit::packAsKorvane(letterText, "\"");
  if (packing.packed)
    return storedLetter(std::string_view(packing.packed->data(), cpfLetterLength));
  ViewLetter letter;
  letter.refusal = "korvane stops with \"" + packing.message + "\": " + packing.cause;
  letter.stop = placeOf(packing.stop);
  return letter;
}

}  // namespace

std::size_t letterLength(FontKind kind) {
  return kind == FontKind::pfn ? pfnLetterLength : cpfLetterLength;
}

std::string letterLabel(std::size_t index) {
  char label[24];
  std::snprintf(label, sizeof label, "%02zX", index);
  return label;
}

std::string letterTitle(std::size_t index) {
  return "letter " + letterLabel(index) + " (" + std::to_string(index) + ")";
}

ViewFont ViewFont::load(const FontFile& file, FontKind kind) {
  ViewFont font;
  font.kind = kind;
  const std::size_t size = file.size();
  if (kind == FontKind::cpf) {
    // The address is kept, not a copy, so the file must outlive this font and its copies. A PFN
    // keeps no such pointer and may be loaded from a temporary.
    font.file_ = &file;
    font.header = file.read(0, headerLength);
    // The subtraction is unsigned and relies on a whole header. A file of 30 bytes gives 21 after
    // it: one letter and 5 bytes left over.
    font.letterCount = (size - headerLength) / cpfLetterLength;
    font.leftOverBytes = (size - headerLength) % cpfLetterLength;
    return font;
  }

  // What korvane reads ends with the 256th letter; the count of what follows comes from the size.
  const std::size_t readEnd = layout::pfnLetterOffset(static_cast<std::size_t>(mostLetters));
  const SourceFont source = sourceFontOf(file.read(0, readEnd));
  font.header = source.header;
  font.letterCount = static_cast<std::size_t>(source.letterCount);
  if (size > readEnd) {
    // Rounded up, so a single byte past the 256th letter already counts as one unread letter.
    font.unreadLetters = (size - readEnd + pfnLetterLength - 1) / pfnLetterLength;
  }
  if (size > 0) font.missingHeaderBytes = headerLength - std::min(size, headerLength);
  for (std::size_t i = 0; i < font.letterCount; ++i) {
    const std::string& text = source.letters[i];
    font.texts_.push_back(text);
    font.held_.push_back(packedLetter(text));
    const std::size_t start = layout::pfnLetterOffset(i);
    // Only bytes the file really has are checked for strays; the zero padding of a short last
    // letter is counted as missing instead.
    const std::size_t inFile = size > start ? std::min(size - start, pfnLetterLength) : 0;
    for (std::size_t j = 0; j < inFile; ++j) {
      if (!weighs(text[j])) {
        font.strays.push_back({i, placeOf(j), static_cast<unsigned char>(text[j])});
      }
    }
    if (i + 1 == font.letterCount) font.missingLetterBytes = pfnLetterLength - inFile;
  }
  return font;
}

std::string ViewFont::described() const {
  return source.empty() ? std::string(toolkit::kindName(kind)) : source;
}

// An index past the last letter gives an empty vector, so at() throws std::out_of_range.
ViewLetter ViewFont::letter(std::size_t index) const { return letters(index, 1).at(0); }

std::vector<ViewLetter> ViewFont::letters(std::size_t first, std::size_t count) const {
  // Clamping the start first keeps the next subtraction from wrapping around.
  first = std::min(first, letterCount);
  count = std::min(count, letterCount - first);
  if (!file_) {
    const auto begin = held_.begin() + static_cast<std::ptrdiff_t>(first);
    return {begin, begin + static_cast<std::ptrdiff_t>(count)};
  }
  std::string bytes = file_->read(layout::cpfLetterOffset(first), count * cpfLetterLength);
  bytes.resize(count * cpfLetterLength, '\0');  // a file cut short while it is read
  std::vector<ViewLetter> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    result.push_back(
        storedLetter(std::string_view(bytes).substr(i * cpfLetterLength, cpfLetterLength)));
  }
  return result;
}

std::string ViewFont::leftOverText() const {
  if (!file_ || leftOverBytes == 0) return {};
  return file_->read(layout::cpfLetterOffset(letterCount), leftOverBytes);
}

std::size_t ViewFont::firstRefused() const {
  std::size_t index = 0;
  while (index < held_.size() && held_[index].refusal.empty()) ++index;
  // A PFN without refusals gives held_.size(), which equals letterCount.
  return kind == FontKind::pfn ? index : letterCount;
}

ViewFont ViewFont::cpfKorvaneWrites() const {
  ViewFont cpf;
  cpf.kind = FontKind::cpf;
  // An empty source has no header to write: the 9 bytes of a new file stay zero bytes.
  cpf.header = header.empty() ? std::string(headerLength, '\0') : header;
  const std::size_t refused = firstRefused();
  // Needs a PFN, whose letters are all in held_. With three letters and the second refused, one is
  // copied; with none refused, the result has four.
  cpf.held_.assign(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(refused));
  if (refused == letterCount) cpf.held_.emplace_back();  // the empty letter after the last
  cpf.letterCount = cpf.held_.size();
  cpf.characters = characters;
  return cpf;
}

}  // namespace korvane::view
