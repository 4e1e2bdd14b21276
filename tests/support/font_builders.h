#pragma once

// Fonts made to measure for the tests: console fonts, BDF fonts and gzip streams.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace korvane::testing {

/// `count` glyphs of `size` bytes each, of bytes that differ from glyph to glyph.
inline std::string glyphsOf(std::size_t count, std::size_t size) {
  std::string glyphs;
  for (std::size_t i = 0; i < count * size; ++i) glyphs += static_cast<char>(i * 7 % 251);
  return glyphs;
}

/// A PSF1 font (8 wide) of its glyphs one after the other, of the mode given (0x01 512 glyphs,
/// 0x02 a Unicode table, 0x04 one with sequences); a table, where it has one, follows.
inline std::string psf1Font(const std::string& glyphs, std::uint8_t height, std::uint8_t mode = 0) {
  std::string font = "\x36\x04";
  font += static_cast<char>(mode);
  font += static_cast<char>(height);
  return font + glyphs;
}

/// A PSF2 font of its glyphs one after the other, its header's fields as the format defines
/// them (flag 0x01: a Unicode table follows).
inline std::string psf2Font(const std::string& glyphs, std::uint32_t count, std::uint32_t width,
                            std::uint32_t height, std::uint32_t flags = 0) {
  std::string font = "\x72\xb5\x4a\x86";
  const std::uint32_t glyphSize = height * ((width + 7) / 8);
  for (const std::uint32_t field : {0u, 32u, flags, count, glyphSize, height, width}) {
    for (int i = 0; i < 4; ++i) font += static_cast<char>(field >> (8 * i) & 0xff);
  }
  return font + glyphs;
}

/// The cell of a BDF font made to measure, and the encoding it names.
struct BdfCell {
  unsigned width = 8;
  unsigned height = 16;
  unsigned descent = 4;  ///< rows below the baseline; the rest above it
  std::string registry = "ISO10646";
  std::string encoding = "1";
};

/// A glyph of a BDF font: its code, its box ("BBX 5 3 1 2": width, height, column, the bottom
/// row's height above the baseline) and its rows in hexadecimal, a line each.
inline std::string bdfGlyph(unsigned code, const std::string& box, const std::string& rows,
                            unsigned advance = 8) {
  return "STARTCHAR c" + std::to_string(code) + "\nENCODING " + std::to_string(code) +
         "\nSWIDTH 500 0\nDWIDTH " + std::to_string(advance) + " 0\nBBX " + box + "\nBITMAP\n" +
         rows + "ENDCHAR\n";
}

/// A BDF font of the cell given holding the glyphs given (each STARTCHAR to ENDCHAR), their
/// count as CHARS says unless `count` says another.
inline std::string bdfOf(const std::string& glyphs, const BdfCell& cell = {},
                         const std::string& count = "") {
  std::size_t chars = 0;
  for (std::size_t at = 0; (at = glyphs.find("STARTCHAR", at)) != std::string::npos; ++at) ++chars;
  const std::string width = std::to_string(cell.width);
  const std::string height = std::to_string(cell.height);
  return "STARTFONT 2.1\nFONT -test-fixed-medium-r-normal--" + height + "-" + height +
         "0-75-75-c-" + width + "0-" + cell.registry + "-" + cell.encoding + "\nSIZE " + height +
         " 75 75\nFONTBOUNDINGBOX " + width + " " + height + " 0 " +
         std::to_string(-static_cast<int>(cell.descent)) + "\nSTARTPROPERTIES 6\nFONT_ASCENT " +
         std::to_string(cell.height - cell.descent) + "\nFONT_DESCENT " +
         std::to_string(cell.descent) + "\nSPACING \"C\"\nAVERAGE_WIDTH " + width +
         "0\nCHARSET_REGISTRY \"" + cell.registry + "\"\nCHARSET_ENCODING \"" + cell.encoding +
         "\"\nENDPROPERTIES\nCHARS " + (count.empty() ? std::to_string(chars) : count) + "\n" +
         glyphs + "ENDFONT\n";
}

/// A BDF of `count` blank glyphs of 255 x 255 pixels, each given by one row of BITMAP: some 50
/// bytes of the file each, 8 KiB each as FreeType holds them.
inline std::string blankLargeBdf(std::size_t count) {
  std::string glyphs;
  for (std::size_t i = 0; i < count; ++i) {
    glyphs += bdfGlyph(static_cast<unsigned>(i + 32), "255 255 0 0", "00\n", 255);
  }
  return bdfOf(glyphs, {255, 255, 0});
}

/// The content compressed as a gzip file.
inline std::string gzipped(const std::string& content) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string compressed(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return compressed;
}

}  // namespace korvane::testing
