/*
 * Writes letters as hex font text, one line a glyph. The map sorts the lines by code point
 * whatever the letters' order, and emplace keeps the first letter of a repeated code.
 */
#include "pfn/hex_writer.h"

#include <cstdio>
#include <map>

#include "toolkit/failures/printable_text.h"

namespace korvane::pfn {

std::string hexFontOf(const LettersOut& letters) {
  std::map<char32_t, std::size_t> byCode;
  for (std::size_t letter = 0; letter < letters.packed.size(); ++letter) {
    if (!letters.charactersKnown) {
      byCode.emplace(static_cast<char32_t>(letter), letter);
    } else if (letters.characters[letter]) {
      byCode.emplace(*letters.characters[letter], letter);
    }
  }
  std::string text;
  for (const auto& [code, letter] : byCode) {
    char digits[16];
    // U+0041 becomes "0041:" and U+1F600 "1F600:".
    std::snprintf(digits, sizeof digits, "%04lX:", static_cast<unsigned long>(code));
    text += digits;
    text += toolkit::hexText(letters.packed[letter]) + '\n';
  }
  return text;
}

}  // namespace korvane::pfn
