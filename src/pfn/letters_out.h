#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "conversion/font_layouts.h"
#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/readers/psf_table.h"

namespace korvane::pfn {

/// Letters as the writers of console, BDF and hex fonts take them: packed, 16 bytes each, rows
/// of `width` pixels, and the character each carries where the characters are known.
struct LettersOut {
  std::vector<std::string> packed;
  std::size_t width = layout::letterColumns;
  /// Whether the letters' characters are known (by a code page); else each letter goes out by
  /// its own code.
  bool charactersKnown = false;
  /// Letter N's character (carriedCharacters): none for a letter that carries none out.
  std::vector<std::optional<char32_t>> characters;
  /// Letter N's character by the code page, carried or not.
  std::vector<std::optional<char32_t>> standsFor;

  std::size_t rows() const { return layout::pfnLetterLength / width; }
  bool drawn(std::size_t letter) const;
};

/// The characters letters carry out, of those they stand for, by whether each is drawn: none
/// for an empty letter of a control code (a console font or an X11 font draws nothing there),
/// nor for a character that an earlier letter carries already, which the first holds.
std::vector<std::optional<char32_t>> carriedCharacters(
    const std::vector<bool>& drawn, const std::vector<std::optional<char32_t>>& characters);

/// Whether each packed letter has a bit set.
std::vector<bool> drawnLetters(const std::vector<std::string>& packed);

/// The characters of a code page's bytes for `count` letters: none past byte 255.
std::vector<std::optional<char32_t>> codePageCharacters(const fonts::CodePage& page,
                                                        std::size_t count);

/// A console font's Unicode table of letters whose characters are known: each letter's
/// character.
fonts::PsfTable psfTableOf(const std::vector<std::optional<char32_t>>& characters);

/// The letters whose characters are known that carry none, yet hold what no letter carries out:
/// drawn, and not the drawing of a character that an earlier letter carries. A font that goes by
/// characters alone leaves them out.
std::vector<std::size_t> drawnWithoutCharacter(const LettersOut& letters);

}  // namespace korvane::pfn
