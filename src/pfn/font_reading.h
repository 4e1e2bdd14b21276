#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/fonts/readers/psf_font.h"
#include "toolkit/korvane_fonts/font_kind.h"

namespace korvane::pfn {

using fonts::PsfFont;
using toolkit::FontKind;

/// A font read for a sheet, and what of the file the sheet cannot hold ("" when nothing), said
/// for the user after the file's name.
struct FontRead {
  PixelFont font;
  std::string leftOutNote;
};

/// A PFN's header and letters as korvane reads them: as many letters as the size covers, up to
/// 256, a short last letter made up with zero bytes. The content holds the whole header.
FontRead readPfn(std::string_view content);

/// A CPF's header and letters, 16 bytes each, but the last when it is the empty one korvane
/// writes after the letters it read. The content holds the whole header.
FontRead readCpf(std::string_view content);

/// The first `most` 16-byte letters of a CPF, how many it holds, each without the empty one
/// korvane writes last, and the bytes left over after the last whole letter.
struct CpfLetters {
  std::vector<std::string> letters;
  std::size_t count = 0;
  std::size_t leftOverBytes = 0;
  bool addedLetterLeftOut = false;
};
CpfLetters cpfLettersOf(std::string_view content, std::size_t most);

/// The note of the letters of a CPF after the first `most`, left out since `which` ("a sheet
/// does not hold"): "" when the CPF holds no more.
std::string lettersLeftOutNote(const CpfLetters& cpf, std::size_t most, std::string_view which);

/// The letters of a PFN packed as korvane packs them, 16 bytes each. A letter that korvane
/// refuses to pack raises a ToolFailure naming the file, the letter and the cause.
std::vector<std::string> packedPfnLetters(std::string_view content, std::string_view name);

/// Up to 256 glyphs of a console font from glyph `first` on, as letters of the same pixels
/// under the header "KORVANE" and the glyph's width and height in a byte each. Glyphs of other
/// than 128 pixels in whole-byte rows, or a `first` beyond the glyphs, raise a ToolFailure.
PixelFont fontOfPsf(const PsfFont& psf, std::size_t first, std::string_view name);

/// The PFN of a font: the header, then every letter.
std::string pfnBytes(const PixelFont& font);

}  // namespace korvane::pfn
