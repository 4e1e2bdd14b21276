#include "toolkit/fonts/readers/psf_face.h"

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/readers/psf_font.h"

namespace korvane::fonts {

namespace {

Glyph glyphOfRows(std::string_view bytes, Size cell, int top) {
  const std::size_t rowBytes = psfRowBytes(cell.width);
  Glyph glyph;
  glyph.size = cell;
  glyph.top = top;
  glyph.pixels.resize(cell.width * cell.height);
  for (std::size_t y = 0; y < cell.height; ++y) {
    for (std::size_t x = 0; x < cell.width; ++x) {
      const auto byte = static_cast<unsigned char>(bytes[y * rowBytes + x / 8]);
      glyph.pixels[y * cell.width + x] = static_cast<char>(byte >> (7 - x % 8) & 1);
    }
  }
  return glyph;
}

}  // namespace

Face readPsfFace(std::string_view content, std::string_view name, const FaceRequest& request) {
  PsfFont psf = readPsf(content, name);
  if (psf.width > mostGlyphSide || psf.height > mostGlyphSide) {
    toolkit::fail(toolkit::printableText(name) + ": glyphs of " +
                  sizeText({psf.width, psf.height}) + " pixels, larger than any letter");
  }
  Face face;
  face.format = psf.version == 1 ? FaceFormat::psf1 : FaceFormat::psf2;
  face.cell = {psf.width, psf.height};
  face.strikes = {face.cell};
  requestedStrike(face.strikes, request, name);
  face.ascent = static_cast<int>(psf.height);
  face.glyphs.reserve(psf.glyphCount());
  for (std::size_t i = 0; i < psf.glyphCount(); ++i) {
    face.glyphs.push_back(glyphOfRows(psf.glyph(i), face.cell, face.ascent));
  }
  if (psf.table) {
    face.byUnicode = true;
    face.characters = std::move(psf.table->characters);
  }
  return face;
}

bool readsWholeAsPsf(std::string_view content) {
  try {
    const PsfFont psf = readPsf(content, "");
    return psf.table || psf.glyphsEnd == content.size();
  } catch (const toolkit::ToolFailure&) {
    return false;
  }
}

}  // namespace korvane::fonts
