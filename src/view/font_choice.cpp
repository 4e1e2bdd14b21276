/*
 * Decides which font is drawn and which of its letters, from the opened file and the options. The
 * check of the layout options needs only the kinds of the files, while the choice of letters needs
 * the font already loaded, with its code page where a character is asked for. Requests that cannot
 * be met end in a failure rather than a return value.
 */
#include "view/font_choice.h"

#include <algorithm>
#include <string>

#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/korvane_fonts/message_words.h"
#include "view/drawing/character_label.h"

namespace korvane::view {

using toolkit::counted;
using toolkit::fail;
using toolkit::failOn;

namespace {

// The letter that stands for the character in the letters' code page, which the file may be too
// short to hold.
std::size_t letterOfCharacter(const FontFile& file, const ViewFont& font, char32_t character) {
  const std::string named = characterTitle(character, true);
  if (font.characters.empty()) {
    failOn(file.name(), "--letter " + named +
                            " names a character, and no code page names the letters' "
                            "characters: --code-page NAME names one");
  }
  // The first match wins, as in the map that text_letters.cpp builds. The index may lie past the
  // letters in the file, so the caller has to compare it with letterCount.
  for (std::size_t index = 0; index < font.characters.size(); ++index) {
    if (font.characters[index] == character) return index;
  }
  failOn(file.name(), "no letter stands for " + named + " in its code page");
}

}  // namespace

std::string lettersMissing(const ViewFont& font, LetterRange missing) {
  const bool one = missing.count() == 1;
  const std::string labels = one ? letterLabel(missing.first)
                                 : letterLabel(missing.first) + " to " + letterLabel(missing.last);
  const std::string numbers =
      one ? std::to_string(missing.first)
          : std::to_string(missing.first) + " to " + std::to_string(missing.last);
  const std::string holds = font.kind == FontKind::pfn ? "korvane reads " : "the file holds ";
  return (one ? "no letter " : "no letters ") + labels + " (" + numbers + "): " + holds +
         counted(font.letterCount, "letter", "letters");
}

ViewFont fontOfFile(const OpenedFont& opened, const ViewOptions& options, bool comparing) {
  // Fonts that are laid out as a PFN return here with the code page among their layout options, so
  // the size checks and the labelling below concern only PFN and CPF files.
  if (isLaidOutAsPfn(opened.kind)) {
    fonts::LetterOptions letters;
    letters.codePage = options.codePage;
    letters.size = options.size;
    letters.first = options.first;
    letters.rendering = options.rendering;
    return laidOutAsPfn(opened, letters, {options.perRow, options.gap});
  }
  const FontFile& file = opened.file;
  const FontKind kind = opened.kind == fonts::FileKind::pfn ? FontKind::pfn : FontKind::cpf;
  const std::size_t size = file.size();
  if (kind == FontKind::cpf) korvane::toolkit::needWholeHeader(file.name(), size);
  // When comparing, an empty PFN is let through and loaded like any other.
  if (kind == FontKind::pfn && size == 0 && !comparing) {
    failOn(file.name(), "an empty file, of which korvane reads no letter");
  }
  ViewFont font = ViewFont::load(file, kind);
  if (options.codePage) labelByCodePage(font, *options.codePage);
  return font;
}

void needBitmapFontToLayOut(const ViewOptions& options,
                            std::initializer_list<fonts::FileKind> kinds) {
  // With both options given, the message names --size.
  const char* option = options.size ? "--size" : options.first ? "--first" : nullptr;
  if (option == nullptr) return;
  for (const fonts::FileKind kind : kinds) {
    // One bitmap font among the files is enough for the options to have a use.
    if (fonts::isBitmapFont(kind)) return;
  }
  fail(std::string(option) + " lays out a bitmap font's glyphs; " +
       (kinds.size() == 1 ? "the file holds" : "the files hold") + " letters already");
}

LetterRange chosenLetters(const FontFile& file, const ViewFont& font, const ViewOptions& options) {
  // A character takes precedence over a range of letters.
  if (options.letterCharacter) {
    const std::size_t index = letterOfCharacter(file, font, *options.letterCharacter);
    if (index >= font.letterCount) failOn(file.name(), lettersMissing(font, {index, index}));
    return {index, index};
  }
  // A font without letters also gives 0 to 0, as 0 - 1 would wrap around; the range alone does not
  // show that letter 0 exists.
  if (!options.letters) return {0, font.letterCount == 0 ? 0 : font.letterCount - 1};
  // Only the start has to be in the file, as the end is cut to the last letter: 250 to 300 of 256
  // letters gives 250 to 255.
  if (options.letters->first >= font.letterCount) {
    failOn(file.name(), lettersMissing(font, *options.letters));
  }
  return {options.letters->first, std::min(options.letters->last, font.letterCount - 1)};
}

}  // namespace korvane::view
