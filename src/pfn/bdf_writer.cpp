/*
 * Builds the text of a BDF bitmap font from packed letters. The glyph blocks are made first,
 * because the CHARS line ahead of them needs their count; the font name, size and properties are
 * then written and the blocks put after them. Whether the letters' characters are known decides
 * the registry, which letters are kept and how each is named and encoded.
 */
#include "pfn/bdf_writer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "toolkit/failures/printable_text.h"

namespace korvane::pfn {
namespace {

// The resolution the size is given at, as X11's own bitmap fonts give it: the point size is the
// pixel height, and the scalable width (thousandths of the point size) follows from both.
constexpr std::size_t resolution = 75;
constexpr std::size_t pointsAnInch = 72;

// Hyphens part the fields of the FONT line and quotes end a property's text, so neither may come
// through: "My-Font 2" becomes "MyFont2". A family with nothing left still needs a name.
std::string familyName(std::string_view family) {
  std::string name;
  for (const char ch : family) {
    // isalnum is undefined for a negative char, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
  }
  return name.empty() ? "korvane" : name;
}

std::string glyphName(const LettersOut& letters, std::size_t letter) {
  // Holds the longest name: "letter", 16 digits of a 64-bit number and the final zero make 23.
  char name[24];
  if (letters.charactersKnown && letters.characters[letter]) {
    const auto code = static_cast<unsigned long>(*letters.characters[letter]);
    // The "uni" form takes exactly four digits, so higher characters need the "u" form: 0x41 gives
    // uni0041, 0x1F600 gives u1F600.
    std::snprintf(name, sizeof name, code > 0xFFFF ? "u%05lX" : "uni%04lX", code);
  } else {
    std::snprintf(name, sizeof name, "letter%02zX", letter);
  }
  return name;
}

}  // namespace

std::string bdfFontOf(const LettersOut& letters, std::string_view family) {
  const std::size_t width = letters.width;
  const std::size_t height = letters.rows();
  const std::size_t descent = height / 8;
  // Taken as the remainder, so that both add up to the height whatever the division drops: 16 rows
  // give 2 below the baseline and 14 above.
  const std::size_t ascent = height - descent;
  const std::string registry = letters.charactersKnown ? "ISO10646" : "KORVANE";
  const std::string encoding = letters.charactersKnown ? "1" : "FONTSPECIFIC";
  const std::string name = familyName(family);
  const std::string w = std::to_string(width);
  const std::string h = std::to_string(height);
  const std::string res = std::to_string(resolution);
  const std::string box = w + " " + h + " 0 -" + std::to_string(descent);

  const std::vector<std::size_t> byCode = drawnWithoutCharacter(letters);
  std::string glyphs;
  std::size_t count = 0;
  for (std::size_t letter = 0; letter < letters.packed.size(); ++letter) {
    const bool carries = letters.charactersKnown && letters.characters[letter];
    if (letters.charactersKnown && !carries &&
        std::find(byCode.begin(), byCode.end(), letter) == byCode.end()) {
      continue;
    }
    // Counted only after the skip, so that CHARS agrees with the blocks written.
    ++count;
    // An encoding of -1 marks a glyph outside the registry; the number after it keeps the letter's
    // own code.
    const std::string code = !letters.charactersKnown ? std::to_string(letter)
                             : carries                ? std::to_string(*letters.characters[letter])
                                                      : "-1 " + std::to_string(letter);
    // For a letter 8 wide and 16 high, SWIDTH is 8 * 1000 * 72 / (16 * 75) = 480.
    glyphs += "STARTCHAR " + glyphName(letters, letter) + "\nENCODING " + code + "\nSWIDTH " +
              std::to_string(width * 1000 * pointsAnInch / (height * resolution)) + " 0\nDWIDTH " +
              w + " 0\nBBX " + box + "\nBITMAP\n";
    const std::string_view bytes = letters.packed[letter];
    // Rows are whole bytes, so the width has to be a multiple of 8.
    const std::size_t rowBytes = width / 8;
    for (std::size_t row = 0; row < height; ++row) {
      glyphs += toolkit::hexText(bytes.substr(row * rowBytes, rowBytes)) + "\n";
    }
    glyphs += "ENDCHAR\n";
  }

  std::string text = "STARTFONT 2.1\n";
  // The "0" after the height and the width turns them into tenths: 16 is written as 160.
  text += "FONT -korvane-" + name + "-medium-r-normal--" + h + "-" + h + "0-" + res + "-" + res +
          "-c-" + w + "0-" + registry + "-" + encoding + "\n";
  text += "SIZE " + h + " " + res + " " + res + "\n";
  text += "FONTBOUNDINGBOX " + box + "\n";
  // These repeat fields of the FONT line above, so a change to one belongs in both.
  const std::string properties[] = {
      "FOUNDRY \"korvane\"",
      "FAMILY_NAME \"" + name + "\"",
      "WEIGHT_NAME \"medium\"",
      "SLANT \"r\"",
      "SETWIDTH_NAME \"normal\"",
      "ADD_STYLE_NAME \"\"",
      "PIXEL_SIZE " + h,
      "POINT_SIZE " + h + "0",
      "RESOLUTION_X " + res,
      "RESOLUTION_Y " + res,
      "SPACING \"C\"",
      "AVERAGE_WIDTH " + w + "0",
      "CHARSET_REGISTRY \"" + registry + "\"",
      "CHARSET_ENCODING \"" + encoding + "\"",
      "FONT_ASCENT " + std::to_string(ascent),
      "FONT_DESCENT " + std::to_string(descent),
  };
  text += "STARTPROPERTIES " + std::to_string(std::size(properties)) + "\n";
  for (const std::string& property : properties) text += property + "\n";
  text += "ENDPROPERTIES\n";
  text += "CHARS " + std::to_string(count) + "\n";
  return text + glyphs + "ENDFONT\n";
}

}  // namespace korvane::pfn
