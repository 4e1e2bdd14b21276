/*
 * Turns PFN, CPF and console font bytes into the letters a sheet or another font is written from.
 * The sheet readers return a PixelFont with a note on what was dropped; the CPF splitting sits in
 * cpfLettersOf, which takes its own limit so that callers with different limits share it. Problems
 * with the content of a PFN letter or a PSF glyph end in failOn with the font's name, while
 * surplus bytes and letters are reported as text.
 */
#include "pfn/font_reading.h"

#include <algorithm>

#include "conversion/source_font_reader.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/layout/font_layout.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/korvane_fonts/korvane_packing.h"
#include "toolkit/korvane_fonts/message_words.h"

namespace korvane::pfn {

using toolkit::counted;
using toolkit::failOn;

FontRead readPfn(std::string_view content) {
  const SourceFont source = sourceFontOf(content);
  FontRead read;
  read.font.header = source.header;
  const auto count = static_cast<std::size_t>(source.letterCount);
  read.font.letters.assign(source.letters.begin(), source.letters.begin() + source.letterCount);
  // The size the counted letters need is compared with the real one: a shorter content records the
  // shortfall in missingLetterBytes, a longer one gives the note, and an exact fit gives neither.
  const std::size_t end = layout::pfnLetterOffset(count);
  if (content.size() < end) {
    read.font.missingLetterBytes = end - content.size();
  } else if (content.size() > end) {
    read.leftOutNote = counted(content.size() - end, "byte", "bytes") + " after letter " +
                       fonts::byteText(mostSheetLetters - 1) +
                       " left out, which korvane does not read";
  }
  return read;
}

// With 16-byte letters, 50 bytes after the header give a count of 3 and 2 bytes left over. The
// count covers the whole file even when fewer letters are copied, since the notes are worked out
// from it.
CpfLetters cpfLettersOf(std::string_view content, std::size_t most) {
  CpfLetters result;
  const std::string_view letters = content.substr(layout::headerLength);
  result.count = letters.size() / layout::cpfLetterLength;
  result.leftOverBytes = letters.size() % layout::cpfLetterLength;
  // The letter korvane writes after the last one it read is all zero bytes; a font of that
  // letter alone keeps it, so that there is a letter to show.
  const std::string_view last =
      letters.substr((result.count == 0 ? 0 : result.count - 1) * layout::cpfLetterLength,
                     layout::cpfLetterLength);
  // The check needs two letters at least; with none, the view above holds at most a partial letter
  // and is not used.
  if (result.count >= 2 && last == std::string(layout::cpfLetterLength, '\0')) {
    --result.count;
    result.addedLetterLeftOut = true;
  }
  // Only the letters asked for are copied: a CPF of the largest size holds a million.
  for (std::size_t i = 0; i < std::min(result.count, most); ++i) {
    result.letters.emplace_back(
        letters.substr(i * layout::cpfLetterLength, layout::cpfLetterLength));
  }
  return result;
}

// A count of 300 with a limit of 256 reports 44 letters after letter 255.
std::string lettersLeftOutNote(const CpfLetters& cpf, std::size_t most, std::string_view which) {
  if (cpf.count <= most) return "";
  return counted(cpf.count - most, "letter", "letters") + " after letter " +
         fonts::byteText(most - 1) + " left out, which " + std::string(which);
}

FontRead readCpf(std::string_view content) {
  const CpfLetters cpf = cpfLettersOf(content, mostSheetLetters);
  FontRead read;
  read.font.header = std::string(content.substr(0, layout::headerLength));
  read.font.addedLetterLeftOut = cpf.addedLetterLeftOut;
  for (const std::string& letter : cpf.letters) read.font.letters.push_back(letterOfBytes(letter));
  read.leftOutNote = lettersLeftOutNote(cpf, mostSheetLetters, "a sheet does not hold");
  // Only one note fits, and the one on whole letters goes first; stray bytes are mentioned when
  // every letter fitted.
  if (read.leftOutNote.empty() && cpf.leftOverBytes > 0) {
    read.leftOutNote = toolkit::leftOverBytesText(cpf.leftOverBytes);
  }
  return read;
}

std::vector<std::string> packedPfnLetters(std::string_view content, std::string_view name) {
  const SourceFont source = sourceFontOf(content);
  std::vector<std::string> packed;
  for (std::size_t i = 0; i < static_cast<std::size_t>(source.letterCount); ++i) {
    const toolkit::KorvanePacking letter = toolkit::packAsKorvane(source.letters[i], "'");
    // The first letter that cannot be packed ends the whole call, so a returned list has no gaps
    // and its indexes match the letter codes.
    if (!letter.packed) {
      failOn(name, "letter " + fonts::byteText(i) + " is one korvane cannot pack: " + letter.cause);
    }
    packed.emplace_back(letter.packed->begin(), letter.packed->end());
  }
  return packed;
}

PixelFont fontOfPsf(const PsfFont& psf, std::size_t first, std::string_view name) {
  // Both tests are needed: a product of 128 alone would let through shapes whose width is no
  // letter width.
  if (psf.width * psf.height != layout::pfnLetterLength || !fonts::isLetterWidth(psf.width)) {
    failOn(name, "glyphs of " + std::to_string(psf.width) + " x " + std::to_string(psf.height) +
                     " pixels; a letter is 128 pixels: 8 x 16, 16 x 8 or 32 x 4");
  }
  if (first >= psf.glyphCount()) {
    failOn(name, "no glyph " + std::to_string(first) + ": the font holds " +
                     counted(psf.glyphCount(), "glyph", "glyphs"));
  }
  PixelFont font;
  font.header = fonts::pfnHeaderOf({psf.width, psf.height});
  font.width = psf.width;
  // Of 512 glyphs, starting at 300 ends at 512 and gives 212 letters. The check above keeps first
  // below the glyph count.
  const std::size_t end = std::min(psf.glyphCount(), first + mostSheetLetters);
  for (std::size_t i = first; i < end; ++i) font.letters.push_back(letterOfBytes(psf.glyph(i)));
  return font;
}

std::string pfnBytes(const PixelFont& font) { return toolkit::pfnBytes(font.header, font.letters); }

}  // namespace korvane::pfn
