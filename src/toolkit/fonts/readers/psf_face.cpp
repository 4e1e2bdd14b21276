#include "toolkit/fonts/readers/psf_face.h"

#include <map>
#include <unordered_set>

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
  // Of the table, only the code points asked for, or those of the glyphs of its own order read.
  std::unordered_set<char32_t> wanted;
  if (request.characters) wanted.insert(request.characters->begin(), request.characters->end());
  const PsfFont psf = readPsfInPlace(content, name, [&](char32_t character, std::size_t glyph) {
    return request.characters ? wanted.contains(character)
                              : glyph >= request.first && glyph - request.first < mostGlyphsInOrder;
  });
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
  // Only the glyphs asked for are unpacked, a byte a pixel: a font of millions of glyphs makes
  // no more than its letters take.
  const std::size_t glyphSize = psf.glyphSize();
  face.glyphCount = (psf.glyphsEnd - psf.glyphsStart) / glyphSize;
  const auto glyphAt = [&](std::size_t index) {
    return glyphOfRows(content.substr(psf.glyphsStart + index * glyphSize, glyphSize), face.cell,
                       face.ascent);
  };
  face.byUnicode = psf.table.has_value();
  if (psf.table && request.characters) {
    std::map<std::size_t, std::size_t> unpacked;  // the font's glyph to its place in `glyphs`
    for (const char32_t character : *request.characters) {
      const auto found = psf.table->characters.find(character);
      if (found == psf.table->characters.end()) continue;
      const auto [at, added] = unpacked.emplace(found->second, face.glyphs.size());
      if (added) face.glyphs.push_back(glyphAt(found->second));
      face.characters.emplace(character, at->second);
    }
    return face;
  }
  // Its own order: the glyphs from the first asked for, as many as a font's letters, and the
  // characters they draw.
  face.firstGlyph = request.first;
  const std::size_t end = endOfGlyphsInOrder(request, face.glyphCount);
  for (std::size_t i = request.first; i < end; ++i) face.glyphs.push_back(glyphAt(i));
  if (psf.table) {
    for (const auto& [character, glyph] : psf.table->characters) {
      if (glyph >= request.first && glyph < end) {
        face.characters.emplace(character, glyph - request.first);
      }
    }
  }
  return face;
}

bool readsWholeAsPsf(std::string_view content) {
  try {
    // Its table's length is all that is asked of it: none of its code points is kept.
    const PsfFont psf = readPsfInPlace(content, "", [](char32_t, std::size_t) { return false; });
    return psf.glyphsEnd + (psf.table ? psf.table->length : 0) == content.size();
  } catch (const toolkit::ToolFailure&) {
    return false;
  }
}

}  // namespace korvane::fonts
