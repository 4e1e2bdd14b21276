/*
 * Reads the Unicode table of a console font, which lists for each glyph in turn the characters it
 * draws, up to an end mark. The two readers differ in encoding, 16-bit units or UTF-8, but share
 * the walk: single characters go into the map, while sequences are counted and their contents
 * passed over. A table that ends before the last glyph's mark is refused by the glyph's number.
 */
#include "toolkit/fonts/psf_table.h"

#include <optional>
#include <string>

#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::fonts {

namespace {

[[noreturn]] void failOnTable(std::string_view name, std::size_t glyph, const std::string& cause) {
  toolkit::fail(toolkit::printableText(name) + ": the Unicode table's entry of glyph " +
                std::to_string(glyph) + " " + cause);
}

// One code point of UTF-8 from `at` on, moving past it; none for bytes that are not one.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
    value = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4;
    value = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (at + length > bytes.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    // Each following byte adds six bits: 0xC4 0xB1 starts as 4, then becomes 0x100 + 0x31, U+0131.
    value = value << 6 | (byte(at + i) & 0x3Fu);
  }
  // Indexed by length, the smallest value that needs that many bytes: 0xE0 0x80 0x80 decodes to 0,
  // below 0x800, and is refused.
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)) {
    return std::nullopt;
  }
  at += length;
  return value;
}

}  // namespace

PsfTable readPsf1Table(std::string_view bytes, std::size_t glyphs, std::string_view name) {
  constexpr char32_t startSequence = 0xFFFE;
  constexpr char32_t endOfGlyph = 0xFFFF;
  PsfTable table;
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequences = false;
    for (;;) {
      if (at + 2 > bytes.size()) failOnTable(name, glyph, "is cut short by the file's end");
      // The low byte comes first: 0x31 0x01 is U+0131.
      const char32_t unit = static_cast<unsigned char>(bytes[at]) |
                            static_cast<char32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
      at += 2;
      if (unit == endOfGlyph) break;
      if (unit == startSequence) {
        inSequences = true;
        ++table.sequences;
      } else if (!inSequences) {
        table.characters.emplace(unit, glyph);
      }
    }
  }
  return table;
}

PsfTable readPsf2Table(std::string_view bytes, std::size_t glyphs, std::string_view name) {
  constexpr unsigned char startSequence = 0xFE;
  constexpr unsigned char endOfGlyph = 0xFF;
  PsfTable table;
  std::size_t at = 0;
  for (std::size_t glyph = 0; glyph < glyphs; ++glyph) {
    bool inSequences = false;
    for (;;) {
      if (at >= bytes.size()) failOnTable(name, glyph, "is cut short by the file's end");
      const auto lead = static_cast<unsigned char>(bytes[at]);
      // Neither mark can occur in UTF-8, so testing for them before decoding cannot mistake a
      // character for one.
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
      if (!character) failOnTable(name, glyph, "holds bytes that are not UTF-8");
      if (!inSequences) table.characters.emplace(*character, glyph);
    }
  }
  return table;
}

}  // namespace korvane::fonts
