/*
 * Reads BDF, PSF and hex fonts into one form, glyphs as rows of '#' and '.' with their place
 * against the baseline, so that one routine can turn a glyph of any of them into the 16 bytes of a
 * letter. Font content comes in as a string, which the unpacking helper can supply from a file
 * that the package listing named. The parsers expect well-formed input and check little of it. No
 * state is kept between calls.
 */
#include "font_readings.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "support/cp437.h"
#include "support/whole_range_iconv.h"
#include "toolkit/fonts/face/character_text.h"

namespace korvane::testing {

namespace {

// Little-endian: the loop runs from the last byte to the first, so 10 00 00 00 gives 16. The cast
// keeps bytes from 0x80 up from being sign-extended.
std::uint32_t field(const std::string& content, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = value << 8 | static_cast<std::uint8_t>(content[offset + i]);
  }
  return value;
}

// The rows of a glyph of whole bytes a row.
std::vector<std::string> rowsOf(const std::string& bytes, int width, int height) {
  // Rows are padded to whole bytes: a width of 12 takes 2, and pixel 9 is bit 6 of the second.
  const int rowBytes = (width + 7) / 8;
  std::vector<std::string> rows;
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const auto byte =
          static_cast<unsigned char>(bytes[static_cast<std::size_t>(y * rowBytes + x / 8)]);
      row += (byte >> (7 - x % 8) & 1) != 0 ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// UTF-8 decoding of a console font's table entries, good input only.
char32_t nextUtf8(const std::string& bytes, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(bytes[at++]);
  int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead byte's payload, 5, 4 or 3 bits for 1, 2 or 3 bytes more: C3 A9 gives
  // 3, then 3 << 6 | 0x29 = U+00E9.
  char32_t value = more == 0 ? lead : lead & (0x3F >> more);
  while (more-- > 0) value = value << 6 | (static_cast<unsigned char>(bytes[at++]) & 0x3F);
  return value;
}

}  // namespace

std::optional<TestFont> bdfFont(const std::string& text) {
  TestFont font;
  std::istringstream in(text);
  std::string line;
  std::string registry;
  std::string encoding;
  std::array<std::optional<char32_t>, 256> bytes{};
  // Settled at the CHARS line, before the first glyph, and then decides how every glyph's code is
  // read.
  bool legacy = false;
  TestGlyph glyph;
  long code = -1;
  bool inBitmap = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (inBitmap) {
      if (key == "ENDCHAR") {
        inBitmap = false;
        std::optional<char32_t> character;
        if (code >= 0 && !legacy) character = static_cast<char32_t>(code);
        if (code >= 0 && code < 256 && legacy) character = bytes[static_cast<std::size_t>(code)];
        // Glyphs with no code or no character are dropped; emplace keeps the first glyph of a
        // repeated character.
        if (character) font.glyphs.emplace(*character, glyph);
        continue;
      }
      std::string row;
      for (int x = 0; x < glyph.width; ++x) {
        // One hex digit holds four pixels, the leftmost in its high bit: pixel 5 is bit 2 of the
        // second digit. Padding digits beyond the width are never read.
        const int digit = std::stoi(key.substr(static_cast<std::size_t>(x / 4), 1), nullptr, 16);
        row += (digit >> (3 - x % 4) & 1) != 0 ? '#' : '.';
      }
      glyph.rows.push_back(row);
    } else if (key == "FONTBOUNDINGBOX") {
      // Only a fallback: AVERAGE_WIDTH replaces it, whichever of the two comes first.
      if (font.cellWidth == 0) words >> font.cellWidth;
    } else if (key == "AVERAGE_WIDTH") {
      // The cell's width in tenths of a pixel, as a character-cell font's name carries it.
      int tenths = 0;
      words >> tenths;
      // Rounds to the nearest pixel: 76 tenths make 8, 74 make 7.
      font.cellWidth = (tenths + 5) / 10;
    } else if (key == "FONT_ASCENT") {
      words >> font.ascent;
    } else if (key == "FONT_DESCENT") {
      words >> font.descent;
    } else if (key == "CHARSET_REGISTRY" || key == "CHARSET_ENCODING") {
      std::string value;
      words >> value;
      (key == "CHARSET_REGISTRY" ? registry : encoding) = value.substr(1, value.size() - 2);
    } else if (key == "CHARS") {
      font.charset = registry + "-" + encoding;
      // Unicode, Latin-1 and ASCII (ISO646-IRV) codes are their code points.
      if (registry != "ISO10646" && !(registry == "ISO8859" && encoding == "1") &&
          !(registry == "ISO646.1991" && encoding == "IRV")) {
        legacy = true;
        // The vendors' registries name their code pages by the encoding alone.
        const bool vendor = registry == "Microsoft" || registry == "Paratype";
        const std::string name = vendor ? encoding : font.charset;
        // An encoding that does not read 0x41 as A, or does not read it at all, counts as
        // unreadable.
        if (codePageOf(name, false)[0x41] != U'A') return std::nullopt;
        bytes = codePageOf(name, false);
      }
    } else if (key == "STARTCHAR") {
      // Without this reset the rows would pile up from glyph to glyph, and one without an ENCODING
      // line would take the code before it.
      glyph = TestGlyph{};
      code = -1;
    } else if (key == "ENCODING") {
      words >> code;
    } else if (key == "BBX") {
      int yOffset = 0;
      words >> glyph.width >> glyph.height >> glyph.left >> yOffset;
      // A box 13 high that starts 2 below the baseline has its top at 11.
      glyph.top = yOffset + glyph.height;
    } else if (key == "BITMAP") {
      inBitmap = true;
    }
  }
  return font;
}

TestFont psfFont(const std::string& content) {
  TestFont font;
  std::size_t start = 0;
  std::size_t count = 0;
  int width = 8;
  int height = 0;
  bool table = false;
  bool psf1 = content[0] == '\x36';
  if (psf1) {
    height = static_cast<unsigned char>(content[3]);
    count = (content[2] & 1) != 0 ? 512 : 256;
    table = (content[2] & 6) != 0;
    start = 4;
  } else {
    start = field(content, 8);
    table = (field(content, 12) & 1) != 0;
    count = field(content, 16);
    height = static_cast<int>(field(content, 24));
    width = static_cast<int>(field(content, 28));
  }
  // Bytes a glyph, not pixels: 8 x 16 takes 16, 12 x 16 takes 32.
  const std::size_t size = static_cast<std::size_t>(height * ((width + 7) / 8));
  font.cellWidth = width;
  // The descent stays 0, so the baseline lies under the last row and each glyph's top equals its
  // height.
  font.ascent = height;
  for (std::size_t i = 0; i < count; ++i) {
    font.ordered.push_back(
        {width, height, 0, height, rowsOf(content.substr(start + i * size, size), width, height)});
  }
  font.byUnicode = table;
  // The table follows the last glyph directly, one entry for each glyph in order. An entry is read
  // to its terminator even when values are skipped, or the next glyph would start at the wrong
  // place.
  std::size_t at = start + count * size;
  for (std::size_t i = 0; table && i < count; ++i) {
    // Once a sequence marker is met, the rest of the entry spells combinations of characters,
    // which must not be recorded as single ones.
    bool sequences = false;
    for (;;) {
      char32_t value = 0;
      if (psf1) {
        value = static_cast<char32_t>(static_cast<unsigned char>(content[at]) |
                                      static_cast<unsigned char>(content[at + 1]) << 8);
        at += 2;
        if (value == 0xFFFF) break;
        if (value == 0xFFFE) sequences = true;
      } else {
        const auto byte = static_cast<unsigned char>(content[at]);
        // Neither 0xFF nor 0xFE occurs in UTF-8, so both can be tested before decoding.
        if (byte == 0xFF) {
          ++at;
          break;
        }
        if (byte == 0xFE) {
          ++at;
          sequences = true;
          continue;
        }
        value = nextUtf8(content, at);
      }
      if (!sequences) font.glyphs.emplace(value, font.ordered[i]);
    }
  }
  return font;
}

TestFont hexFont(const std::string& text, std::vector<char32_t>& wide) {
  TestFont font;
  font.cellWidth = 8;
  font.ascent = 14;
  font.descent = 2;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t colon = line.find(':');
    const auto code = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    const std::string digits = line.substr(colon + 1);
    // 64 digits are 16 rows of 4, a glyph 16 pixels wide; a narrow one has 32, two a row.
    if (digits.size() == 64) {
      wide.push_back(code);
      if (!font.glyphs.contains(code)) font.wide.insert(code);
      continue;
    }
    std::string bytes;
    for (std::size_t i = 0; i < 32; i += 2)
      bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    font.glyphs.emplace(code, TestGlyph{8, 16, 0, 14, rowsOf(bytes, 8, 16)});
  }
  return font;
}

std::array<std::optional<char32_t>, 256> codePageOf(const std::string& name, bool pc) {
  std::array<std::optional<char32_t>, 256> page = wholeRangeReading(name);
  // Starts at 1, so byte 0 keeps iconv's reading even for a PC code page.
  for (std::size_t byte = 1; pc && byte < 256; ++byte) {
    if (byte < 0x20 || byte == 0x7F) page[byte] = cp437[byte];
  }
  return page;
}

std::optional<std::string> placedLetter(const TestGlyph& glyph, const TestFont& font) {
  std::string letter(16, '\0');
  // For an ascent of 11 and a descent of 2, (16 - 13) / 2 + 11 = 12: the cell fills rows 1 to 13,
  // with one spare row above and two below.
  const int baseline = (16 - (font.ascent + font.descent)) / 2 + font.ascent;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Clear pixels are passed over before the range check, so a glyph's box may stick out of the
      // letter as long as its set pixels do not.
      if (glyph.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '#') continue;
      const int row = baseline - glyph.top + y;
      const int column = glyph.left + x;
      if (row < 0 || row >= 16 || column < 0 || column >= 8) return std::nullopt;
      letter[static_cast<std::size_t>(row)] |= static_cast<char>(0x80 >> column);
    }
  }
  return letter;
}

std::string unpackedFile(const std::string& name) {
  gzFile file = gzopen(name.c_str(), "rb");
  std::string content;
  char buffer[65536];
  // A file that cannot be opened gives an empty string, and a read error ends the loop with what
  // was unpacked so far.
  for (int got; file != nullptr && (got = gzread(file, buffer, sizeof buffer)) > 0;) {
    content.append(buffer, static_cast<std::size_t>(got));
  }
  if (file != nullptr) gzclose(file);
  return content;
}

bool installed(const std::string& package) {
  FILE* status = popen(("dpkg-query -W -f='${Status}' " + package + " 2>/dev/null").c_str(), "r");
  if (status == nullptr) return false;
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, status) != nullptr;
  pclose(status);
  // The format asks for no newline, so the whole line can be compared. For an unknown package
  // nothing reaches the pipe and the answer is false.
  return read && std::string(line) == "install ok installed";
}

std::vector<std::string> packageFiles(const std::string& package, const std::string& part) {
  std::vector<std::string> files;
  FILE* listing = popen(("dpkg-query -L " + package + " 2>/dev/null").c_str(), "r");
  if (listing == nullptr) return files;
  char line[4096];
  while (std::fgets(line, sizeof line, listing) != nullptr) {
    std::string name(line);
    // With the newline left on, the name would match no file on disk.
    if (!name.empty() && name.back() == '\n') name.pop_back();
    // The listing names directories too, which the second test drops; `part` may match anywhere in
    // the path.
    if (name.find(part) != std::string::npos && std::filesystem::is_regular_file(name)) {
      files.push_back(name);
    }
  }
  pclose(listing);
  return files;
}

}  // namespace korvane::testing
