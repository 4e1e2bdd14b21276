#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvane::testing {

/// Fonts as the tests read them themselves, to hold korvane-pfn's reading against: each glyph a
/// bitmap placed against the font's baseline.
struct TestGlyph {
  int width = 0;
  int height = 0;
  int left = 0;                   // columns from the cell's left edge
  int top = 0;                    // rows from the baseline up to its first row
  std::vector<std::string> rows;  // '#' set, '.' clear
};

struct TestFont {
  int cellWidth = 0;
  int ascent = 0;
  int descent = 0;
  std::map<char32_t, TestGlyph> glyphs;  // by code point, the first glyph of each
  std::vector<TestGlyph> ordered;        // in the font's own order (console fonts)
  bool byUnicode = true;
  std::string charset;      // a BDF's CHARSET_REGISTRY-CHARSET_ENCODING
  std::set<char32_t> wide;  // a hex font's characters it draws only wide
};

/// A BDF font's text as pcf2bdf writes it, its codes read into Unicode: ISO10646 and ISO8859-1
/// as they are, any other encoding through iconv; none when iconv cannot read the encoding.
std::optional<TestFont> bdfFont(const std::string& text);

/// A PSF1 or PSF2 console font, with its Unicode table where it has one.
TestFont psfFont(const std::string& content);

/// A hex font's narrow glyphs, and the code points of its wide ones in `wide`.
TestFont hexFont(const std::string& text, std::vector<char32_t>& wide);

/// What iconv reads each byte of an encoding as, and for the PC code pages the graphics of
/// 0x01 to 0x1F and 0x7F (from the chart of CP437).
std::array<std::optional<char32_t>, 256> codePageOf(const std::string& name, bool pc);

/// A glyph placed in a letter of 8 x 16 as the manual says: the cell (ascent and descent)
/// centred in the rows, an odd spare row below, the glyph on the baseline; 16 bytes, a row a
/// byte. None when a set pixel falls outside.
std::optional<std::string> placedLetter(const TestGlyph& glyph, const TestFont& font);

/// The content of a file, unpacked with zlib when it is compressed.
std::string unpackedFile(const std::string& name);

/// Whether dpkg has the package installed.
bool installed(const std::string& package);

/// Skips the test unless every package is there.
#define NEED_PACKAGES(...)                                                       \
  for (const char* package : {__VA_ARGS__}) {                                    \
    if (!::korvane::testing::installed(package)) {                               \
      GTEST_SKIP() << "the package " << package << " is not installed (apt-get " \
                   << "install " << package << ")";                              \
    }                                                                            \
  }

/// The regular files a package installed whose names hold `part` (".psf", ".pcf"), as dpkg lists
/// them.
std::vector<std::string> packageFiles(const std::string& package, const std::string& part);

}  // namespace korvane::testing
