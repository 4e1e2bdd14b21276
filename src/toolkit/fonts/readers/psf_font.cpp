/*
 * Reads a PSF1 or PSF2 font into one PsfFont and writes such a font back as PSF2. Both headers are
 * reduced to the same start, count and glyph size, so the check of the glyphs' extent and the
 * hand-over to the table's reader are shared. readPsfInPlace leaves the glyphs in the content;
 * readPsf calls it and then copies them. psf2Bytes needs that copy, as it counts and writes the
 * glyphs from it.
 */
#include "toolkit/fonts/readers/psf_font.h"

#include <cstdint>
#include <vector>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

using toolkit::fail;
using toolkit::printableText;

namespace {

constexpr std::size_t psf1HeaderLength = 4;
constexpr std::size_t psf2HeaderLength = 32;
constexpr std::uint8_t psf1Has512 = 0x01;  // the mode bit for 512 glyphs instead of 256
constexpr std::uint8_t psf1HasTable = 0x02;
constexpr std::uint8_t psf1HasSequences = 0x04;  // a table with sequences in it
constexpr std::uint32_t psf2HasTable = 0x01;

// The PSF2 header's fields, each 32 bits, least significant byte first, after the magic.
enum class Psf2Field : std::size_t { version, headerSize, flags, length, glyphSize, height, width };

// The caller first makes sure of 32 bytes. Height, number 5 in the enum, lies at 4 + 4 * 5 = 24;
// its bytes are taken from the last back, so the most significant goes in first.
std::uint32_t fieldOf(std::string_view content, Psf2Field field) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = value << 8 | static_cast<std::uint8_t>(
                             content[psf2Mark.size() + 4 * static_cast<std::size_t>(field) + i]);
  }
  return value;
}

void appendField(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

}  // namespace

PsfFont readPsfInPlace(std::string_view content, std::string_view name,
                       const PsfTableFilter& keep) {
  const auto failWith = [name](const std::string& cause) {
    fail(printableText(name) + ": " + cause);
  };
  PsfFont font;
  std::size_t start = 0;
  std::size_t count = 0;
  std::size_t glyphSize = 0;
  bool hasTable = false;
  if (content.starts_with(psf1Mark)) {
    if (content.size() < psf1HeaderLength) failWith("a PSF1 header cut short");
    font.version = 1;
    hasTable = (static_cast<std::uint8_t>(content[2]) & (psf1HasTable | psf1HasSequences)) != 0;
    // A PSF1 header gives no width: a row is one byte, so the fourth byte is both the height and
    // the glyph's size in bytes.
    font.width = 8;
    font.height = static_cast<std::uint8_t>(content[3]);
    glyphSize = font.height;
    count = (static_cast<std::uint8_t>(content[2]) & psf1Has512) != 0 ? 512 : 256;
    start = psf1HeaderLength;
  } else {
    // Named .psf, but with neither mark.
    if (!content.starts_with(psf2Mark))
      failWith("not a console font: it begins with no PSF1 or PSF2 mark");
    if (content.size() < psf2HeaderLength) failWith("a PSF2 header cut short");
    if (fieldOf(content, Psf2Field::version) != 0) {
      failWith("PSF2 version " + std::to_string(fieldOf(content, Psf2Field::version)) + ", not 0");
    }
    hasTable = (fieldOf(content, Psf2Field::flags) & psf2HasTable) != 0;
    // The glyphs begin where the header says it ends, so one longer than 32 bytes is stepped over.
    start = fieldOf(content, Psf2Field::headerSize);
    count = fieldOf(content, Psf2Field::length);
    glyphSize = fieldOf(content, Psf2Field::glyphSize);
    font.height = fieldOf(content, Psf2Field::height);
    font.width = fieldOf(content, Psf2Field::width);
    if (start < psf2HeaderLength) {
      failWith("a PSF2 header size of " + std::to_string(start) + ", below 32");
    }
    // A glyph of 12 x 24 pixels takes 2 bytes a row, 48 in all. Any other size would put
    // glyphSize(), which is worked out from width and height, out of step with the glyphs in the
    // file.
    if (glyphSize != psfGlyphBytes(font.width, font.height)) {
      failWith("glyphs of " + std::to_string(glyphSize) + " bytes, which " +
               std::to_string(font.width) + " x " + std::to_string(font.height) +
               " pixels do not take");
    }
  }
  // A PSF1 height of 0 ends here too, so readPsfFace can divide by the glyph size.
  if (count == 0 || glyphSize == 0) failWith("a PSF font without glyphs");
  // Sizes of up to 32 bits each: their product cannot overflow 64 bits.
  const std::uint64_t end = start + std::uint64_t{count} * glyphSize;
  if (end > content.size()) {
    failWith(std::to_string(count) + " glyphs of " + std::to_string(glyphSize) +
             " bytes, which the file's " + std::to_string(content.size()) + " bytes do not hold");
  }
  font.glyphsStart = start;
  font.glyphsEnd = static_cast<std::size_t>(end);
  if (hasTable) {
    // The table's reader gets all that is left and may stop before its end. Bytes after the table
    // raise nothing here; readsWholeAsPsf finds them by comparing lengths.
    const std::string_view table = content.substr(static_cast<std::size_t>(end));
    font.table = font.version == 1 ? readPsf1Table(table, count, name, keep)
                                   : readPsf2Table(table, count, name, keep);
  }
  return font;
}

PsfFont readPsf(std::string_view content, std::string_view name) {
  PsfFont font = readPsfInPlace(content, name);
  font.glyphs = std::string(content.substr(font.glyphsStart, font.glyphsEnd - font.glyphsStart));
  return font;
}

std::string psf2Bytes(const PsfFont& font) {
  std::string bytes(psf2Mark);
  const std::uint32_t flags = font.table ? psf2HasTable : 0;
  // The values stand in Psf2Field's order, height before width; seven fields of 4 bytes after the
  // 4-byte mark make the 32 of the header.
  for (const std::size_t value : {std::size_t{0}, psf2HeaderLength, std::size_t{flags},
                                  font.glyphCount(), font.glyphSize(), font.height, font.width}) {
    appendField(bytes, static_cast<std::uint32_t>(value));
  }
  bytes += font.glyphs;
  if (font.table) {
    // Each glyph's code points in UTF-8, in order, then the entry's end.
    std::vector<std::string> entries(font.glyphCount());
    // The map runs in code point order, so each entry comes out ascending. Sequences were only
    // counted on reading and are not written.
    for (const auto& [character, glyph] : font.table->characters) {
      if (glyph < entries.size()) entries[glyph] += utf8Of(character);
    }
    // A glyph without code points still gets its end byte, since a reader tells the glyphs apart
    // by counting these.
    for (const std::string& entry : entries) bytes += entry + '\xFF';
  }
  return bytes;
}

}  // namespace korvane::fonts
