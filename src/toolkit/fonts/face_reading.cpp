#include "toolkit/fonts/face_reading.h"

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/readers/freetype_face.h"
#include "toolkit/fonts/readers/gzip_content.h"
#include "toolkit/fonts/readers/hex_face.h"
#include "toolkit/fonts/readers/psf_font.h"

namespace korvane::fonts {

namespace {

// Whether the content reads whole as the kind its magic tells: a console font's header holds
// together and its glyphs, then its Unicode table where it has one, fill the file; a gzip stream
// unpacks to its end; FreeType opens a BDF, PCF or OpenType font. A sheet's first line is longer
// than a header, so that it cannot begin one by chance.
bool readsWholeAs(FaceKind kind, std::string_view content) {
  try {
    switch (kind) {
      case FaceKind::psf: {
        const PsfFont psf = readPsf(content, "");
        return psf.table || psf.glyphsEnd == content.size();
      }
      case FaceKind::gzip: gunzip(content, ""); return true;
      case FaceKind::bdf:
      case FaceKind::pcf:
      case FaceKind::sfnt: return freeTypeOpens(content);
      default: return true;
    }
  } catch (const toolkit::ToolFailure&) {
    return false;
  }
}

// The kind faceKindOf tells, but the PFN or CPF a name says (.pfn, .cpf in any case) where the
// magic tells another kind that the content does not read whole as: a header is opaque, and may
// begin as any kind's magic.
FaceKind kindOf(std::string_view content, std::string_view name) {
  const FaceKind kind = faceKindOf(content, name);
  const std::optional<toolkit::FontKind> named = toolkit::kindFromName(name);
  if (!named || kind == faceKindOf(*named) || readsWholeAs(kind, content)) return kind;
  return faceKindOf(*named);
}

}  // namespace

FontContent fontContentOf(std::string content, std::string_view name,
                          std::optional<toolkit::FontKind> forced) {
  const FaceKind kind = forced ? faceKindOf(*forced) : kindOf(content, name);
  if (kind != FaceKind::gzip) return {std::move(content), kind};
  // A gzip stream, or a name ending in .gz: unpacked, else refused as no whole gzip stream.
  std::string_view inner = name;
  if (inner.size() > 3 && (inner.ends_with(".gz") || inner.ends_with(".GZ"))) {
    inner.remove_suffix(3);
  }
  std::string unpacked = gunzip(content, name);
  FaceKind inside = kindOf(unpacked, inner);
  if (inside == FaceKind::gzip) {
    if (isGzip(unpacked)) {
      toolkit::fail(toolkit::printableText(name) +
                    ": a gzip stream that holds another; the tools unpack one");
    }
    // Named .gz.gz: what is inside is told by its content.
    inside = faceKindOf(unpacked, "");
  }
  return {std::move(unpacked), inside};
}

bool isFace(FaceKind kind) {
  return kind == FaceKind::psf || kind == FaceKind::bdf || kind == FaceKind::pcf ||
         kind == FaceKind::sfnt || kind == FaceKind::hex;
}

namespace {

// Larger glyphs than this fit no letter.
constexpr std::size_t mostGlyphSide = 256;

}  // namespace

Face readPsfFace(std::string_view content, std::string_view name) {
  PsfFont psf = readPsf(content, name);
  if (psf.width > mostGlyphSide || psf.height > mostGlyphSide) {
    toolkit::fail(toolkit::printableText(name) + ": glyphs of " +
                  sizeText({psf.width, psf.height}) + " pixels, larger than any letter");
  }
  Face face;
  face.kind = psf.version == 1 ? "PSF1 font" : "PSF2 font";
  face.cell = {psf.width, psf.height};
  face.strikes = {face.cell};
  face.ascent = static_cast<int>(psf.height);
  const std::size_t rowBytes = (psf.width + 7) / 8;
  face.glyphs.reserve(psf.glyphCount());
  for (std::size_t i = 0; i < psf.glyphCount(); ++i) {
    const std::string_view bytes = psf.glyph(i);
    Glyph glyph;
    glyph.size = face.cell;
    glyph.top = face.ascent;
    glyph.pixels.resize(psf.width * psf.height);
    for (std::size_t y = 0; y < psf.height; ++y) {
      for (std::size_t x = 0; x < psf.width; ++x) {
        const auto byte = static_cast<unsigned char>(bytes[y * rowBytes + x / 8]);
        glyph.pixels[y * psf.width + x] = static_cast<char>(byte >> (7 - x % 8) & 1);
      }
    }
    face.glyphs.push_back(std::move(glyph));
  }
  if (psf.table) {
    face.byUnicode = true;
    face.characters = std::move(psf.table->characters);
  }
  return face;
}

Face readFace(const FontContent& content, std::string_view name, const FaceRequest& request) {
  if (content.kind != FaceKind::psf && content.kind != FaceKind::hex) {
    return readFreeTypeFace(content.bytes, name, request);
  }
  Face face = content.kind == FaceKind::psf ? readPsfFace(content.bytes, name)
                                            : readHexFace(content.bytes, name, request);
  if (request.strike && !chosenStrike(face.strikes, request)) {
    toolkit::fail(toolkit::printableText(name) + ": no strike of " + sizeText(*request.strike) +
                  "; the font holds " + sizeText(face.cell));
  }
  return face;
}

}  // namespace korvane::fonts
