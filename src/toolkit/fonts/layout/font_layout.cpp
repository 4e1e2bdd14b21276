#include "toolkit/fonts/layout/font_layout.h"

#include <algorithm>
#include <string_view>

#include "conversion/font_layouts.h"
#include "conversion/source_font.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/layout/drawn_lines.h"
#include "toolkit/fonts/layout/letter_filling.h"
#include "toolkit/fonts/layout/letter_placement.h"

namespace korvane::fonts {

namespace {

// As many letters as korvane reads.
constexpr auto mostLaidOut = static_cast<std::size_t>(mostLetters);

void addFaceNotes(const NamedFace& named, LaidOutLetters& laid) {
  for (const FaceNote& note : named.face.notes) {
    laid.notes.push_back({named.name, note.text, note.leftOut});
  }
}

// The glyph placed as a letter; none when it reaches out of the letter, which is the font's failure
// when it sets the ninth column of a cell of 9 that the letter takes without it.
std::optional<std::string> checkedLetter(const Glyph& glyph, const Placement& placement,
                                         const NamedFace& named, const std::string& glyphWords) {
  if (std::optional<std::string> letter = placedLetter(glyph, placement)) return letter;
  if (placement.ninthColumnDropped) {
    toolkit::fail(toolkit::printableText(named.name) + ": a cell of " + sizeText(named.face.cell) +
                  " whose 9th column " + glyphWords + " sets; a letter of " +
                  sizeText(placement.letter) + " does not hold it");
  }
  return std::nullopt;
}

std::string outOfTheLetter(const Glyph& glyph, const Placement& placement,
                           const std::string& glyphWords) {
  return glyphWords + " (" + sizeText(glyph.size) + " at column " + std::to_string(glyph.left) +
         ", " + std::to_string(glyph.top) +
         " rows above the baseline) reaches out of the letter of " + sizeText(placement.letter) +
         ": left out";
}

// Call this after the font's glyphs are placed: only then has letterOf shown that none of those
// used sets the ninth column, which the note asserts.
void noteNinthColumn(const NamedFace& named, const Placement& placement, LaidOutLetters& laid) {
  if (!placement.ninthColumnDropped) return;
  laid.notes.push_back({named.name,
                        "the cell of " + sizeText(named.face.cell) +
                            " taken without its 9th column, clear in every glyph used",
                        false});
}

}  // namespace

// Bytes that stand for nothing are skipped, so a position in the result is not the byte's number.
std::vector<char32_t> charactersOf(const CodePage& page) {
  std::vector<char32_t> characters;
  for (const std::optional<char32_t>& character : page.characters) {
    if (character) characters.push_back(*character);
  }
  return characters;
}

// Whether the line graphic's letter is drawn by rule: where the first font that has it is an
// outline font whose own are not asked for, or none has it.
bool drawsByRule(const std::vector<NamedFace>& faces, char32_t character, const Filling& filling) {
  if (filling.exact || !isDrawnByRule(character)) return false;
  const auto giver = std::find_if(faces.begin(), faces.end(), [&](const NamedFace& named) {
    return named.face.glyphOf(character) != nullptr;
  });
  return giver == faces.end() ||
         (giver->face.format == FaceFormat::openTypeOutline && !filling.ownLines);
}

LaidOutLetters layOutByCodePage(const std::vector<NamedFace>& faces, const CodePage& page,
                                std::size_t width, const Filling& filling) {
  LaidOutLetters laid;
  laid.letter = letterOfWidth(width);
  std::vector<Placement> placements;
  for (const NamedFace& named : faces) {
    if (!named.face.byUnicode) {
      toolkit::fail(
          toolkit::printableText(named.name) + ": a " + formatDescription(named.face.format) +
          " without a Unicode table keeps its own order; " +
          (faces.size() > 1 ? "fonts are merged" : "--code-page lays out") + " by character");
    }
    placements.push_back(placementOf(named.face, width, named.name));
    addFaceNotes(named, laid);
  }
  std::vector<bool> used(faces.size(), false);
  const GlyphLetters glyphLetters(faces, placements);
  std::vector<std::size_t> drawn;
  for (std::size_t byte = 0; byte < page.characters.size(); ++byte) {
    const std::optional<char32_t> character = page.characters[byte];
    laid.characters.push_back(character);
    std::string letter(laid.letter.width * laid.letter.height, '0');
    if (byte == 0 && !filling.exact) {
      laid.letters.push_back(std::move(letter));  // blank, as a PC shows it
      continue;
    }
    if (character && drawsByRule(faces, *character, filling)) {
      laid.letters.push_back(*drawnLetter(*character, laid.letter));
      drawn.push_back(byte);
      continue;
    }
    bool found = false;
    // The first font's word of why its glyph is of no use, said only where no font gives one.
    std::optional<LayoutNote> unusable;
    for (std::size_t i = 0; character && i < faces.size() && !found; ++i) {
      const std::string glyphWords =
          "the glyph of " + characterText(*character) + ", byte " + byteText(byte);
      const Face& face = faces[i].face;
      if (const Glyph* glyph = face.glyphOf(*character)) {
        if (std::optional<std::string> placed =
                checkedLetter(*glyph, placements[i], faces[i], glyphWords)) {
          letter = std::move(*placed);
          found = true;
          used[i] = true;
        } else if (!unusable) {
          // A glyph the font has but the letter cannot hold is left out, a control code's as
          // much as any other's, in every code page alike.
          unusable =
              LayoutNote{faces[i].name, outOfTheLetter(*glyph, placements[i], glyphWords), true};
        }
      } else if (const auto left = face.leftOut.find(*character);
                 left != face.leftOut.end() && !unusable) {
        unusable = LayoutNote{faces[i].name, glyphWords + ", " + left->second + ": left out", true};
      }
    }
    // A character no font has is taken from a look-alike, or composed, where one gives it.
    if (character && !found && !unusable && !isControl(*character) && !filling.exact &&
        filling.lookAlikes != nullptr) {
      if (std::optional<StandIn> standIn =
              glyphLetters.standInFor(*character, *filling.lookAlikes)) {
        letter = std::move(standIn->letter);
        found = true;
        used[standIn->face] = true;
        laid.notes.push_back(
            {faces[standIn->face].name,
             byteText(byte) + " " + namedCharacter(*character) + " " + standIn->how, false});
      }
    }
    if (const auto several = page.sequences.find(byte); several != page.sequences.end()) {
      std::string characters;
      for (const char32_t each : several->second) {
        characters += ' ';  // appended, as g++ 12 would warn at -O3 of " " + a string
        characters += codePointText(each);
      }
      laid.notes.push_back({"",
                            "byte " + byteText(byte) + " of " + toolkit::printableText(page.name) +
                                " stands for" + characters +
                                " together, which one letter cannot draw: its letter left empty",
                            true});
    }
    if (character && !found) {
      if (unusable) {
        laid.notes.push_back(std::move(*unusable));
      } else if (!isControl(*character)) {
        laid.missing.push_back({byte, *character});
      }
    }
    laid.letters.push_back(std::move(letter));
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    if (used[i]) noteNinthColumn(faces[i], placements[i], laid);
  }
  if (!drawn.empty()) {
    laid.notes.push_back({"",
                          std::to_string(drawn.size()) +
                              (drawn.size() == 1 ? " line graphic" : " line graphics") +
                              " drawn by rule, to join: " + byteRuns(drawn),
                          false});
  }
  return laid;
}

// A letter of 8 by 16 gives the seven letters of the name, then the bytes 0x08 and 0x10. With
// widths of at most 32 and 128 pixels in all, both sizes fit a byte.
std::string pfnHeaderOf(Size letter) {
  // The name and the letter's size fill the header; a header of another length must say what
  // its other bytes hold before this builds.
  static constexpr std::string_view name = "KORVANE";
  static_assert(name.size() + 2 == layout::headerLength);
  std::string header(name);
  header += static_cast<char>(letter.width);
  header += static_cast<char>(letter.height);
  return header;
}

LaidOutLetters layOutInOrder(const NamedFace& named, std::size_t first, std::size_t width) {
  const Face& face = named.face;
  const std::size_t count = face.ownGlyphs();
  if (first >= count) {
    toolkit::fail(toolkit::printableText(named.name) + ": no glyph " + std::to_string(first) +
                  ": the font holds " + std::to_string(count) +
                  (count == 1 ? " glyph" : " glyphs"));
  }
  LaidOutLetters laid;
  laid.letter = letterOfWidth(width);
  const Placement placement = placementOf(face, width, named.name);
  addFaceNotes(named, laid);
  const std::size_t end = std::min(count, first + mostLaidOut);
  for (std::size_t i = first; i < end; ++i) {
    const std::string glyphWords = "glyph " + std::to_string(i);
    std::optional<std::string> letter =
        checkedLetter(face.ownGlyph(i), placement, named, glyphWords);
    if (!letter) {
      laid.notes.push_back(
          {named.name, outOfTheLetter(face.ownGlyph(i), placement, glyphWords), true});
      letter = std::string(laid.letter.width * laid.letter.height, '0');
    }
    laid.letters.push_back(std::move(*letter));
  }
  noteNinthColumn(named, placement, laid);
  if (end < count) {
    laid.notes.push_back({named.name,
                          "glyphs " + std::to_string(end) + " to " + std::to_string(count - 1) +
                              " left out, beyond the 256 letters; --first " + std::to_string(end) +
                              " takes them",
                          true});
  }
  return laid;
}

}  // namespace korvane::fonts
