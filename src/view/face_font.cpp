/*
 * Turns a font of another kind into a PFN held in memory and loads that, so that the rest of the
 * viewer meets one sort of font. otherFont reads the file whole, parses it into a face, lays the
 * glyphs out in letters, by code page or in the face's own order, and has laidOutFont build and
 * load the PFN. The source, its description and the notes are filled in after loading.
 * labelByCodePage stands apart: it only gives characters to a font already loaded.
 */
#include "view/face_font.h"

#include <algorithm>

#include "toolkit/fonts/face.h"
#include "toolkit/fonts/font_layout.h"
#include "toolkit/fonts/freetype_face.h"
#include "toolkit/fonts/hex_face.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"

namespace korvane::view {

using fonts::FaceKind;

namespace {

// The letters korvane-pfn lays a font out in: 8 x 16, as the viewer draws them.
constexpr std::size_t letterWidth = letterColumns;

fonts::Face readFace(const std::string& content, FaceKind kind, const std::string& name,
                     const fonts::FaceRequest& request) {
  switch (kind) {
    case FaceKind::hex: return fonts::readHexFace(content, name, request);
    case FaceKind::bdf:
    case FaceKind::pcf:
    case FaceKind::sfnt: return fonts::readFreeTypeFace(content, name, request);
    default: break;
  }
  // Kinds without a case above, PFN and CPF among them, end here, so a new kind is refused until
  // it gets a case of its own.
  toolkit::fail(toolkit::printableText(name) + ": a " + std::string(fonts::faceKindName(kind)) +
                " file, which korvane-view does not draw; korvane-pfn reads it");
}

std::string strikesText(const fonts::Face& face) {
  // A single strike leaves nothing to choose between, so it goes unmentioned; two give a text such
  // as " (of the strikes 8 x 14, 8 x 16)".
  if (face.strikes.size() < 2) return "";
  std::string text;
  for (const fonts::Size strike : face.strikes) {
    text += (text.empty() ? " (of the strikes " : ", ") + fonts::sizeText(strike);
  }
  return text + ")";
}

// "151 glyphs read, in a cell of 8 x 16, by Unicode"
std::string sourceHeaderOf(const fonts::Face& face) {
  return std::to_string(face.glyphs.size()) + (face.glyphs.size() == 1 ? " glyph" : " glyphs") +
         " read, in a cell of " + fonts::sizeText(face.cell) + strikesText(face) +
         (face.byUnicode ? ", by Unicode" : ", without a Unicode table");
}

std::string noteText(const fonts::LayoutNote& note) {
  return toolkit::printableText(note.file) + ": " + note.text;
}

// The PFN of the letters laid out, read as korvane reads it, with what the laying out says.
ViewFont laidOutFont(const fonts::LaidOutLetters& laid, const std::string& name) {
  // The header must come before the letters, as in a file. The name passed on is that of the font
  // file read, though the bytes loaded are the PFN made here.
  std::string pfn = fonts::pfnHeaderOf(laid.letter);
  for (const std::string& letter : laid.letters) pfn += letter;
  const FontFile made = FontFile::inMemory(name, std::move(pfn));
  ViewFont font = ViewFont::load(made, FontKind::pfn);
  font.characters = laid.characters;
  for (const fonts::LayoutNote& note : laid.notes) font.sourceNotes.push_back(noteText(note));
  if (!laid.missing.empty()) {
    font.sourceNotes.push_back("characters that the font does not draw, their letters empty:");
    for (const fonts::MissingCharacter& missing : laid.missing) {
      font.sourceNotes.push_back("  " + letterLabel(missing.byte) + " " +
                                 fonts::codePointText(missing.character) + " " +
                                 fonts::utf8Of(missing.character));
    }
  }
  return font;
}

}  // namespace

bool isOtherFont(FaceKind kind) { return kind != FaceKind::pfn && kind != FaceKind::cpf; }

ViewFont otherFont(const FontFile& file, FaceKind kind,
                   const std::optional<std::string>& codePage) {
  const std::string content = file.read(0, file.size());
  // The page is looked up before the face is read because the request carries its characters.
  // Without a name it is the default page, even for a font that then keeps its own order.
  const fonts::CodePage page =
      fonts::codePageNamed(codePage.value_or(std::string(fonts::defaultCodePage)));
  fonts::FaceRequest request;
  request.characters = fonts::charactersOf(page);
  const fonts::NamedFace named{file.name(), readFace(content, kind, file.name(), request)};
  const fonts::Face& face = named.face;
  // Own order needs both: no Unicode table and no page named. Naming a page sends even a font
  // without a table through the layout by code page.
  if (!face.byUnicode && !codePage) {
    ViewFont font = laidOutFont(fonts::layOutInOrder(named, 0, letterWidth), file.name());
    font.source = face.kind + " in its own order";
    font.sourceHeader = sourceHeaderOf(face);
    return font;
  }
  ViewFont font = laidOutFont(fonts::layOutByCodePage({named}, page, letterWidth), file.name());
  font.source = face.kind + " laid out as " + page.name;
  font.sourceHeader = sourceHeaderOf(face);
  if (!codePage) {
    // Put in front, so that the choice of page is read before the notes that the layout gave.
    font.sourceNotes.insert(font.sourceNotes.begin(),
                            "laid out as " + page.name +
                                ", the PC's own code page, as korvane-pfn lays out a font read "
                                "by Unicode when no --code-page names another");
  }
  return font;
}

void labelByCodePage(ViewFont& font, const std::string& codePage) {
  const fonts::CodePage page = fonts::codePageNamed(codePage);
  // The shorter of the two sets the number of labels: 512 letters under a page of 256 get 256
  // labels, and 100 letters take the first 100. Earlier labels are replaced.
  const std::size_t count = std::min(font.letterCount, page.characters.size());
  font.characters.assign(page.characters.begin(),
                         page.characters.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace korvane::view
