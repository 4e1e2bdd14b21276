/*
 * Reads the Unicode table behind a console font's glyphs, in 16-bit units for PSF1 and in UTF-8
 * for PSF2. Both readers go glyph by glyph with one running position, since an entry stores no
 * length and only its end mark leads to the next. Single code points pass the caller's filter into
 * the map, while a table that ends early raises a failure naming the glyph.
 */
#include "toolkit/fonts/readers/psf_table.h"

#include <optional>
#include <string>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

namespace {

[[noreturn]] void failOnTable(std::string_view name, std::size_t glyph, const std::string& cause) {
  toolkit::fail(toolkit::printableText(name) + ": the Unicode table's entry of glyph " +
                std::to_string(glyph) + " " + cause);
}

// Whether the bytes from `at` on are the start of a UTF-8 character that the end cuts short.
bool cutShortUtf8(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  // A byte that can lead no longer character gives 0, and the next test then answers false: such
  // bytes are wrong, not cut short.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 0;
  if (at + length <= bytes.size()) return false;
  // What follows the lead must be continuation bytes: E2 82 at the end is cut short, E2 41 is not
  // UTF-8.
  for (std::size_t next = at + 1; next < bytes.size(); ++next) {
    if ((static_cast<unsigned char>(bytes[next]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

PsfTable readPsf1Table(std::string_view bytes, std::size_t glyphs, std::string_view name,
                       const PsfTableFilter& keep) {
  constexpr char32_t startSequence = 0xFFFE;
  constexpr char32_t endOfGlyph = 0xFFFF;
  PsfTable table;
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequences = false;
    for (;;) {
      if (at + 2 > bytes.size()) failOnTable(name, glyph, "is cut short by the file's end");
      const char32_t unit = static_cast<unsigned char>(bytes[at]) |
                            static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
      at += 2;
      if (unit == endOfGlyph) break;
      // The mark holds until the entry's end: of 0041 FFFE 0041 0301 FFFF only the first 0041 is
      // kept, and one sequence is counted.
      if (unit == startSequence) {
        inSequences = true;
        ++table.sequences;
      } else if (!inSequences && (!keep || keep(unit, glyph))) {
        // emplace leaves an earlier entry alone, so a code point listed for glyphs 3 and 9 stays
        // with 3.
        table.characters.emplace(unit, glyph);
      }
    }
  }
  table.length = at;
  return table;
}

PsfTable readPsf2Table(std::string_view bytes, std::size_t glyphs, std::string_view name,
                       const PsfTableFilter& keep) {
  constexpr unsigned char startSequence = 0xFE;
  constexpr unsigned char endOfGlyph = 0xFF;
  PsfTable table;
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequences = false;
    for (;;) {
      if (at >= bytes.size()) failOnTable(name, glyph, "is cut short by the file's end");
      const auto lead = static_cast<unsigned char>(bytes[at]);
      // 0xFF and 0xFE occur in no UTF-8 character, so both marks can be told by the lead byte
      // before decoding.
      if (lead == endOfGlyph) {
        ++at;
        break;
      }
      if (lead == startSequence) {
        ++at;
        inSequences = true;
        ++table.sequences;
        continue;
      }
      const std::optional<char32_t> character = nextUtf8(bytes, at);
      if (!character) {
        failOnTable(name, glyph,
                    cutShortUtf8(bytes, at) ? "is cut short by the file's end"
                                            : "holds bytes that are not UTF-8");
      }
      // Characters inside a sequence are decoded before they are dropped, so bad UTF-8 there fails
      // as well.
      if (!inSequences && (!keep || keep(*character, glyph))) {
        table.characters.emplace(*character, glyph);
      }
    }
  }
  table.length = at;
  return table;
}

}  // namespace korvane::fonts
