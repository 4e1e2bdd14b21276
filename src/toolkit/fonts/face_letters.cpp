/*
 * Turns a command line's font argument into laid-out letters: the argument is split into names,
 * each font is read into a face, and the faces are laid out by a code page or in one font's own
 * order. The options become one request shared by the reads, while checks that depend on a font's
 * format, map or collection wait until the faces exist. The layout leaves its notes and missing
 * characters in the result, which the functions at the end only read.
 */
#include "toolkit/fonts/face_letters.h"

#include <sys/stat.h>

#include <algorithm>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/layout/letter_filling.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/fonts/layout/look_alikes.h"

namespace korvane::fonts {

using toolkit::printableText;

namespace {

// The first letter width whose letter holds every font's cell (a cell of 9 columns going into
// 8), or 8 when none does, which the placement then refuses.
std::size_t widthHolding(const std::vector<NamedFace>& faces) {
  for (const std::size_t width : chosenWidthOrder) {
    const Size letter = letterOfWidth(width);
    const bool holds = std::all_of(faces.begin(), faces.end(), [&](const NamedFace& named) {
      return letterHolds(letter, named.face.cell);
    });
    if (holds) return width;
  }
  return 8;
}

}  // namespace

std::vector<std::string> fontNamesIn(std::string_view argument) {
  // A lone "-" and a name without a "+" are settled before the file system is asked; stat decides
  // only for a name that has one.
  struct stat status {};
  if (argument == "-" || argument.find('+') == argument.npos ||
      stat(std::string(argument).c_str(), &status) == 0) {
    return {std::string(argument)};
  }
  std::vector<std::string> names;
  // For "a+b" the first pass takes "a" and moves start to 2; the second finds no "+", and substr
  // cuts the huge count npos - 2 to the rest, "b". For "a+" start equals the length, which substr
  // allows, so the name comes out empty and is refused.
  for (std::size_t start = 0;;) {
    const std::size_t plus = argument.find('+', start);
    names.emplace_back(argument.substr(start, plus - start));
    if (names.back().empty()) {
      toolkit::fail(printableText(argument) + ": a '+' without a font's name on each side");
    }
    if (plus == argument.npos) return names;
    start = plus + 1;
  }
}

void needBitmapFontToMerge(std::string_view name, FileKind kind) {
  if (isBitmapFont(kind)) return;
  toolkit::failOn(
      name, "a " + std::string(fileKindName(kind)) + " is no bitmap font to merge with others");
}

namespace {

// An outline font whose glyphs the size --pixels names leaves out of the letter is told, once
// after its glyphs, that without --pixels it is rendered to fit.
void noteOutlinesAtPixels(const std::vector<NamedFace>& faces, std::optional<std::size_t> pixels,
                          LaidOutLetters& laid) {
  if (!pixels) return;
  for (const NamedFace& named : faces) {
    if (named.face.format != FaceFormat::openTypeOutline) continue;
    // The layout's notes are matched to a font by its name, so this has to run after the layout.
    // Notes that leave nothing out do not count.
    const bool glyphLeftOut =
        std::any_of(laid.notes.begin(), laid.notes.end(),
                    [&](const auto& note) { return note.leftOut && note.file == named.name; });
    if (!glyphLeftOut) continue;
    laid.notes.push_back({named.name,
                          "glyphs at --pixels " + std::to_string(*pixels) +
                              " reach out of the letter of " + sizeText(laid.letter) +
                              ": an outline font is rendered to fit it, at the largest size at "
                              "which every glyph does, where --pixels names none",
                          true});
  }
}

}  // namespace

FaceLetters lettersOfFaces(const std::vector<NamedContent>& inputs, const LetterOptions& options) {
  FontSources sources;
  for (const NamedContent& input : inputs) sources.names.push_back(input.name);
  // The reader refers to inputs and copies a content on each call; it is good only as long as
  // inputs lives, which covers this call.
  sources.read = [&inputs](std::size_t index) { return inputs[index].content; };
  return lettersOfFaces(sources, options);
}

FaceLetters lettersOfFaces(const FontSources& inputs, const LetterOptions& options) {
  const bool ownOrderAsked = options.first.has_value();
  if (ownOrderAsked && inputs.names.size() > 1) {
    toolkit::fail("--first counts one font's glyphs; several fonts are merged by character");
  }
  const CodePage page = codePageNamed(options.codePage.value_or(std::string(defaultCodePage)));
  FaceRequest request;
  request.strike = options.size;
  // Without --width the readers get the letter of width 8, because the final width is picked from
  // the cells, known only after reading.
  request.letter = letterOfWidth(options.width.value_or(8));
  request.first = options.first.value_or(0);
  if (!ownOrderAsked) request.characters = charactersOf(page);
  request.pixels = options.rendering.pixels;
  request.outlines = options.rendering.outlines;
  request.face = options.rendering.face;
  request.faceOfCollections = inputs.names.size() > 1;
  const bool exact = options.rendering.exact;
  // The fonts' own glyphs alone need none of Unicode's look-alikes, which take a while to gather.
  std::optional<LookAlikes> lookAlikes;
  if (!exact) lookAlikes.emplace(lookAlikeClassesOf(options.rendering));
  if (request.characters && lookAlikes) {
    request.standIns = standInsFor(*request.characters, *lookAlikes);
  }

  FaceLetters made;
  for (std::size_t index = 0; index < inputs.names.size(); ++index) {
    // Every font reads every character: a glyph an earlier font has may not fit its letter, and
    // a later font's is taken then. Each font's content is let go once its face is read.
    const std::string& name = inputs.names[index];
    const FontContent content = inputs.read(index);
    // The kind is checked before the face is read, so a merge stops at a font that is not a bitmap
    // one without looking for its reader.
    if (inputs.names.size() > 1) needBitmapFontToMerge(name, content.kind);
    made.faces.push_back({name, readFace(content, name, request)});
  }
  const std::vector<NamedFace>& faces = made.faces;
  // The format is known only from a read face, so this check cannot move up to the options. One
  // outline font among several is enough to pass it.
  if (options.rendering.pixels &&
      std::none_of(faces.begin(), faces.end(), [](const NamedFace& named) {
        return named.face.format == FaceFormat::openTypeOutline;
      })) {
    toolkit::failUsage("--pixels sizes an outline font, and none of the fonts is one");
  }
  // A lone font is not checked here, and face 0 passes in a merge even without a collection.
  if (request.faceOfCollections && request.face > 0 &&
      std::none_of(faces.begin(), faces.end(),
                   [](const NamedFace& named) { return named.face.ofCollection; })) {
    toolkit::failUsage("--face names a font of a collection, and none of the fonts is one");
  }
  // Several fonts go by code page even when one lacks a Unicode map; only a lone font falls back
  // to its own order.
  const bool ownOrder = ownOrderAsked || (faces.size() == 1 && !faces[0].face.byUnicode);
  if (ownOrder && !ownOrderAsked && options.codePage) {
    toolkit::fail(printableText(faces[0].name) + ": a " + formatDescription(faces[0].face.format) +
                  " without a Unicode table keeps its own order; --code-page lays out by "
                  "character");
  }

  const std::size_t width = options.width.value_or(widthHolding(faces));
  // The layout gets a bare pointer into lookAlikes, null when only exact glyphs are wanted, so
  // that object must live until the layout returns.
  made.laid = ownOrder ? layOutInOrder(faces[0], options.first.value_or(0), width)
                       : layOutByCodePage(faces, page, width,
                                          {exact, options.rendering.ownLines,
                                           lookAlikes ? &*lookAlikes : nullptr});
  noteOutlinesAtPixels(faces, options.rendering.pixels, made.laid);
  made.header = pfnHeaderOf(made.laid.letter);
  if (!ownOrder) {
    made.codePage = page.name;
    if (!options.codePage) {
      // The empty file name makes notesText put its input argument there, and false keeps this
      // note from counting as something left out.
      made.laid.notes.push_back({"",
                                 "laid out as " + std::string(defaultCodePage) +
                                     ", the PC's own code page; --code-page names another",
                                 false});
    }
  }
  return made;
}

std::string notesText(const FaceLetters& letters, std::string_view prefix, std::string_view input) {
  std::string text;
  for (const LayoutNote& note : letters.laid.notes) {
    text += std::string(prefix) + printableText(note.file.empty() ? input : note.file) + ": " +
            note.text + "\n";
  }
  const std::vector<MissingCharacter>& missing = letters.laid.missing;
  if (!missing.empty()) {
    // With one character missing from CP437 the line ends "1 character of CP437 in none of the
    // fonts, its letter left empty:"; with two it has "2 characters" and "their letters".
    const std::size_t count = missing.size();
    text += std::string(prefix) + printableText(input) + ": " + std::to_string(count) +
            (count == 1 ? " character" : " characters") + " of " + printableText(letters.codePage) +
            " in none of the fonts, " + (count == 1 ? "its letter" : "their letters") +
            " left empty:\n";
    for (const MissingCharacter& character : missing) {
      text += "  " + byteText(character.byte) + " " + characterText(character.character) + "\n";
    }
  }
  return text;
}

bool leavesSomethingOut(const FaceLetters& letters) {
  return !letters.laid.missing.empty() ||
         std::any_of(letters.laid.notes.begin(), letters.laid.notes.end(),
                     [](const LayoutNote& note) { return note.leftOut; });
}

}  // namespace korvane::fonts
