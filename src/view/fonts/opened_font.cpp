#include "view/fonts/opened_font.h"

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/face_letters.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/image_font.h"
#include "toolkit/fonts/readers/psf_font.h"
#include "toolkit/fonts/readers/sheet_reader.h"
#include "toolkit/korvane_fonts/message_words.h"

namespace korvane::view {

using fonts::FileKind;
using toolkit::counted;

namespace {

std::string strikesText(const fonts::Face& face) {
  if (face.strikes.size() < 2) return "";
  std::string text;
  for (const fonts::Size strike : face.strikes) {
    text += (text.empty() ? " (of the strikes " : ", ") + fonts::sizeText(strike);
  }
  return text + ")";
}

// What a font's own header says: "PSF2, 512 glyphs of 8 x 16, 16 bytes each, with a Unicode
// table"; for the other kinds what was read of it.
std::string sourceHeaderOf(const fonts::Face& face, FileKind kind) {
  const std::size_t glyphs = face.glyphs.size();
  if (kind == FileKind::psf) {
    // All the font holds, though only the glyphs its letters take were read.
    const std::size_t bytes = fonts::psfGlyphBytes(face.cell.width, face.cell.height);
    return std::string(fonts::formatName(face.format)) + ", " +
           counted(face.ownGlyphs(), "glyph", "glyphs") + " of " + fonts::sizeText(face.cell) +
           ", " + counted(bytes, "byte", "bytes") + " each, " +
           (face.byUnicode ? "with a Unicode table" : "without a Unicode table");
  }
  return counted(glyphs, "glyph", "glyphs") + " read, in a cell of " + fonts::sizeText(face.cell) +
         strikesText(face) + (face.byUnicode ? ", by Unicode" : ", naming no character");
}

}  // namespace

std::string OpenedFont::name() const {
  std::string all = file.name();
  for (const OpenedFont& font : merged) {
    all += '+';
    all += font.name();
  }
  return all;
}

OpenedFont openFont(const std::string& name, std::optional<toolkit::FontKind> forced) {
  const std::vector<std::string> names = fonts::fontNamesIn(name);
  OpenedFont opened = openedFont(FontFile::open(names.front()), forced);
  if (names.size() > 1) fonts::needBitmapFontToMerge(opened.file.name(), opened.kind);
  // The fonts merged after it are read only as their letters are laid out, one at a time.
  for (std::size_t i = 1; i < names.size(); ++i) {
    OpenedFont merged;
    merged.file = FontFile::open(names[i]);
    merged.forced = forced;
    opened.merged.push_back(std::move(merged));
  }
  return opened;
}

OpenedFont openedFont(FontFile file, std::optional<toolkit::FontKind> forced) {
  const std::string name = file.name();
  OpenedFont opened;
  opened.file = std::move(file);
  opened.kind =
      fonts::kindTold(opened.file.read(0, headerLength + toolkit::kindSampleLength), name, forced);
  // A PFN or CPF is read where it lies; any other kind whole, as the tools tell its kind from
  // the whole file (unpacked from gzip, or the PFN or CPF its name says).
  if (opened.kind != FileKind::pfn && opened.kind != FileKind::cpf) {
    fonts::FontContent content =
        fonts::fontContentOf(opened.file.read(0, opened.file.size()), name, forced);
    opened.kind = content.kind;
    opened.file = FontFile::inMemory(name, std::move(content.bytes));
  }
  return opened;
}

bool isLaidOutAsPfn(FileKind kind) {
  return kind == FileKind::sheet || kind == FileKind::png || fonts::isBitmapFont(kind);
}

ViewFont laidOutAsPfn(const OpenedFont& opened, const fonts::LetterOptions& options,
                      const images::GridLayout& grid) {
  const std::optional<std::string>& codePage = options.codePage;
  const std::string name = opened.name();
  if (opened.kind == FileKind::sheet) {
    // The PFN korvane-pfn makes of a sheet holds its header and its letters as they are.
    fonts::SheetFont sheet = fonts::readSheetFile(opened.file.read(0, opened.file.size()), name);
    std::string pfn = toolkit::pfnBytes(sheet.header, sheet.letters);
    ViewFont font = ViewFont::load(FontFile::inMemory(name, std::move(pfn)), FontKind::pfn);
    font.source = "sheet";
    font.sourceHeader = "a korvane-pfn sheet of " +
                        counted(sheet.letters.size(), "letter", "letters") + " " +
                        std::to_string(sheet.width) + " pixels wide";
    if (codePage) labelByCodePage(font, *codePage);
    return font;
  }
  if (opened.kind == FileKind::png) {
    // The PFN korvane-pfn makes of the letters drawn in the image, by the code page its text
    // names where none is.
    const fonts::ImageFont image =
        fonts::imageFontOf(opened.file.read(0, opened.file.size()), name, {grid, std::nullopt});
    ViewFont font = ViewFont::load(FontFile::inMemory(name, image.pfn), FontKind::pfn);
    font.source = "PNG image";
    font.sourceHeader = image.described;
    for (const std::string& note : image.notes) font.sourceNotes += note + "\n";
    if (const std::optional<std::string> page = codePage ? codePage : image.codePage) {
      labelByCodePage(font, *page);
    }
    return font;
  }
  std::vector<const OpenedFont*> all{&opened};
  for (const OpenedFont& font : opened.merged) all.push_back(&font);
  fonts::FontSources inputs;
  std::vector<FileKind> kinds;
  for (const OpenedFont* font : all) inputs.names.push_back(font->file.name());
  inputs.read = [&](std::size_t index) {
    const FontFile& file = all[index]->file;
    fonts::FontContent content =
        index == 0
            ? fonts::FontContent{file.read(0, file.size()), opened.kind}
            : fonts::fontContentOf(file.read(0, file.size()), file.name(), all[index]->forced);
    kinds.push_back(content.kind);
    return content;
  };
  const fonts::FaceLetters made = fonts::lettersOfFaces(inputs, options);
  // The PFN of the letters, read as korvane reads it.
  std::string pfn = toolkit::pfnBytes(made.header, made.laid.letters);
  ViewFont font = ViewFont::load(FontFile::inMemory(name, std::move(pfn)), FontKind::pfn);
  for (std::size_t i = 0; i < made.faces.size(); ++i) {
    const fonts::Face& face = made.faces[i].face;
    font.source += (i == 0 ? "" : " + ") + fonts::formatDescription(face.format);
    font.sourceHeader += (i == 0 ? "" : "; ") + sourceHeaderOf(face, kinds[i]);
  }
  font.source += made.codePage.empty() ? " in its own order" : " laid out as " + made.codePage;
  font.characters = made.laid.characters;
  font.codePage = made.codePage;
  font.sourceNotes = fonts::notesText(made, "", name);
  return font;
}

void labelByCodePage(ViewFont& font, const std::string& codePage) {
  // The whole page, beyond the letters the file holds: --letter é names letter 82 of CP850 even
  // in a file too short to hold it.
  const fonts::CodePage page = fonts::codePageNamed(codePage);
  font.characters.assign(page.characters.begin(), page.characters.end());
  font.codePage = page.name;
}

}  // namespace korvane::view
