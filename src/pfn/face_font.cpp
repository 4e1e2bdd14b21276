/*
 * Lays the glyphs of one or more fonts out as the letters of a single font and words the outcome
 * for the user. The options are checked first, then each input is read against one shared request,
 * and the letters are placed either in one font's own order or by the characters of a code page.
 * The resulting FaceFont carries the characters, gaps and notes from which the report and the
 * letter comments are later made.
 */
#include "pfn/face_font.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/fonts/code_page.h"
#include "toolkit/fonts/letter_placement.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::pfn {

using fonts::Face;
using fonts::FaceRequest;
using fonts::NamedFace;
using toolkit::printableText;

namespace {

std::string byteText(std::size_t byte) { return codeText(byte); }

// A control character is given by its code point alone, since its bytes would act on a terminal
// instead of showing there.
std::string characterText(char32_t character) {
  return fonts::codePointText(character) +
         (fonts::isControl(character) ? "" : " " + fonts::utf8Of(character));
}

// The first letter width whose letter holds every font's cell (a cell of 9 columns going into
// 8), or 8 when none does, which the placement then refuses.
std::size_t widthHolding(const std::vector<NamedFace>& faces) {
  // One cell that does not fit rules a width out for all the fonts. The allowance for 9 columns
  // holds only while 8 is tried; if such a cell is too high for that letter, the wider ones are
  // tested as usual.
  for (const std::size_t width : {std::size_t{8}, std::size_t{16}, std::size_t{32}}) {
    const fonts::Size letter = fonts::letterOfWidth(width);
    const bool holds = std::all_of(faces.begin(), faces.end(), [&](const NamedFace& named) {
      const fonts::Size cell = named.face.cell;
      return cell.height <= letter.height &&
             (cell.width <= letter.width || (width == 8 && cell.width == 9));
    });
    if (holds) return width;
  }
  return 8;
}

}  // namespace

FaceFont fontOfFaces(const std::vector<NamedContent>& inputs, const LetterOptions& options) {
  // Tests that the option is there, not its value: --first 0 also asks for the font's own order.
  const bool ownOrderAsked = options.first.has_value();
  if (ownOrderAsked && inputs.size() > 1) {
    toolkit::fail("--first counts one font's glyphs; several fonts are merged by character");
  }
  if (ownOrderAsked && options.codePage) {
    toolkit::fail("--first takes a font's own order, --code-page lays out by character: not both");
  }
  const fonts::CodePage page =
      fonts::codePageNamed(options.codePage.value_or(std::string(fonts::defaultCodePage)));
  FaceRequest request;
  request.strike = options.size;
  // The final width may depend on the cells of the faces, which are not read yet, so the request
  // goes out with 8 where none was asked for.
  request.letter = fonts::letterOfWidth(options.width.value_or(8));
  if (!ownOrderAsked) request.characters = fonts::charactersOf(page);

  std::vector<NamedFace> faces;
  for (const NamedContent& input : inputs) {
    faces.push_back({input.name, fonts::readFace(input.content, input.name, request)});
  }
  // Only reading a font shows whether it has a Unicode table. A lone font without one falls back
  // to its own order, while several are always merged by character.
  const bool ownOrder = ownOrderAsked || (faces.size() == 1 && !faces[0].face.byUnicode);
  // A code page that was asked for cannot be honoured here, so it is refused; the default one is
  // simply not used.
  if (ownOrder && !ownOrderAsked && options.codePage) {
    toolkit::fail(printableText(faces[0].name) + ": a " + faces[0].face.kind +
                  " without a Unicode table keeps its own order; --code-page lays out by "
                  "character");
  }

  const std::size_t width = options.width.value_or(widthHolding(faces));
  FaceFont made;
  fonts::LaidOutLetters laid =
      ownOrder ? fonts::layOutInOrder(faces[0], options.first.value_or(0), width)
               : fonts::layOutByCodePage(faces, page, width);
  made.font.header = "KORVANE";
  // Width and height follow the text as one raw byte each, not as digits.
  made.font.header += static_cast<char>(laid.letter.width);
  made.font.header += static_cast<char>(laid.letter.height);
  made.font.width = laid.letter.width;
  made.font.letters = std::move(laid.letters);
  made.characters = std::move(laid.characters);
  made.missing = std::move(laid.missing);
  made.notes = std::move(laid.notes);
  if (!ownOrder) {
    made.codePage = page.name;
    if (!options.codePage) {
      // With no file named, notesText puts the input's name in front of this note.
      made.notes.push_back({"",
                            "laid out as " + std::string(fonts::defaultCodePage) +
                                ", the PC's own code page; --code-page names another",
                            false});
    }
  }
  return made;
}

// One line for each note, then a heading with the missing characters indented below it; the text
// stays empty when there is nothing to tell.
std::string notesText(const FaceFont& font, std::string_view program, std::string_view input) {
  std::string text;
  const std::string prefix = std::string(program) + ": ";
  for (const fonts::LayoutNote& note : font.notes) {
    text += prefix + printableText(note.file.empty() ? input : note.file) + ": " + note.text + "\n";
  }
  if (!font.missing.empty()) {
    const std::size_t count = font.missing.size();
    text += prefix + printableText(input) + ": " + std::to_string(count) +
            (count == 1 ? " character" : " characters") + " of " + printableText(font.codePage) +
            " in none of the fonts, " + (count == 1 ? "its letter" : "their letters") +
            " left empty:\n";
    for (const fonts::MissingCharacter& missing : font.missing) {
      text += "  " + byteText(missing.byte) + " " + characterText(missing.character) + "\n";
    }
  }
  return text;
}

// A missing character always counts, a note only when it is marked as leaving something out.
bool leavesSomethingOut(const FaceFont& font) {
  return !font.missing.empty() ||
         std::any_of(font.notes.begin(), font.notes.end(),
                     [](const fonts::LayoutNote& note) { return note.leftOut; });
}

std::vector<std::string> letterComments(const FaceFont& font) {
  std::vector<std::string> comments(font.characters.size());
  for (std::size_t byte = 0; byte < font.characters.size(); ++byte) {
    if (font.characters[byte]) comments[byte] = characterText(*font.characters[byte]);
  }
  // Runs after the loop above, so that the remark follows the character's text. Each missing byte
  // indexes the same table and must lie below its size.
  for (const fonts::MissingCharacter& missing : font.missing) {
    comments[missing.byte] += ", in none of the fonts";
  }
  return comments;
}

}  // namespace korvane::pfn
