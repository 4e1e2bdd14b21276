#include "toolkit/fonts/readers/freetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/readers/freetype_errors.h"
#include "toolkit/fonts/readers/freetype_library.h"
#include "toolkit/fonts/readers/outline_size.h"
#include "toolkit/fonts/readers/pcf_contents.h"

namespace korvane::fonts {

namespace {

// A glyph larger than this is kept only as the box of its set pixels: FreeType may give one of up
// to 65535 x 65535 pixels, which no letter holds whatever its blank margins.
constexpr unsigned mostBitmapSide = unsigned{mostGlyphSide};

// The format FreeType read the face in: a BDF or PCF font by its own name for it, else an SFNT.
FaceFormat formatOf(FT_Face face) {
  if (FT_IS_SFNT(face)) return FaceFormat::openTypeBitmap;
  const char* format = FT_Get_Font_Format(face);
  return format != nullptr && std::strcmp(format, "PCF") == 0 ? FaceFormat::pcf : FaceFormat::bdf;
}

// The encoding a BDF or PCF font names, as iconv knows it: "ISO8859-5", "KOI8-R", and the
// vendor's names ("microsoft-cp1251", "paratype-pt154") by their encoding alone.
std::optional<ByteCharacters> legacyEncoding(const std::string& registry,
                                             const std::string& encoding) {
  for (const std::string& candidate : {registry + "-" + encoding, encoding, registry + encoding}) {
    if (auto characters = iconvByteCharacters(candidate)) return characters;
  }
  return std::nullopt;
}

// The widest advance of the face's glyphs in its strike `strike`, from their metrics alone.
long widestAdvance(FT_Face face, FT_Int strike) {
  long widest = 0;
  if (FT_Select_Size(face, strike) != 0) return widest;
  for (FT_Long index = 0; index < face->num_glyphs; ++index) {
    if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_BITMAP_METRICS_ONLY) == 0) {
      widest = std::max(widest, static_cast<long>((face->glyph->advance.x + 32) >> 6));
    }
  }
  return widest;
}

// Every character code of the face's character map, with its glyph.
template <class Each>
void forEachCode(FT_Face face, Each each) {
  FT_UInt glyph = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0;
       code = FT_Get_Next_Char(face, code, &glyph)) {
    each(code, glyph);
  }
}

// The glyph of a bitmap whose first pixel stands `left` columns right of the cell's edge and
// `top` rows above the baseline. One larger than any letter is kept as the box of its set
// pixels, or, where even that is larger, as too large for any letter.
Glyph glyphOfBitmap(const FT_Bitmap& bitmap, int left, int top) {
  const unsigned pitch = static_cast<unsigned>(std::abs(bitmap.pitch));
  const auto set = [&](unsigned x, unsigned y) {
    const unsigned row = bitmap.pitch >= 0 ? y : bitmap.rows - 1 - y;
    const unsigned char* bytes = bitmap.buffer + std::size_t{row} * pitch;
    return bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (bytes[x / 8] >> (7 - x % 8) & 1) != 0
                                                   : bytes[x] >= 128;
  };
  unsigned firstX = 0;
  unsigned firstY = 0;
  unsigned width = bitmap.width;
  unsigned rows = bitmap.rows;
  Glyph glyph;
  if (width > mostBitmapSide || rows > mostBitmapSide) {
    unsigned lastX = 0;
    unsigned lastY = 0;
    firstX = width;
    firstY = rows;
    for (unsigned y = 0; y < bitmap.rows; ++y) {
      for (unsigned x = 0; x < bitmap.width; ++x) {
        if (!set(x, y)) continue;
        firstX = std::min(firstX, x);
        lastX = std::max(lastX, x);
        firstY = std::min(firstY, y);
        lastY = std::max(lastY, y);
      }
    }
    if (firstX > lastX) return {};  // no pixel set: a blank of no size
    if (lastX - firstX >= mostBitmapSide || lastY - firstY >= mostBitmapSide) {
      glyph.size = {width, rows};
      glyph.left = left;
      glyph.top = top;
      glyph.tooLarge = true;
      return glyph;
    }
    width = lastX - firstX + 1;
    rows = lastY - firstY + 1;
  }
  glyph.size = {width, rows};
  glyph.left = left + static_cast<int>(firstX);
  glyph.top = top - static_cast<int>(firstY);
  glyph.pixels.assign(std::size_t{width} * rows, '\0');
  for (unsigned y = 0; y < rows; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      glyph.pixels[std::size_t{y} * width + x] = set(firstX + x, firstY + y) ? 1 : 0;
    }
  }
  return glyph;
}

// The cell of each of the face's strikes. A BDF or PCF strike's width is its cell's
// (AVERAGE_WIDTH); an SFNT strike's is an average of its glyphs' widths, and its cell is as wide
// as a letter's advance (an M's).
std::vector<Size> strikesOf(FT_Face ft) {
  const bool sfnt = FT_IS_SFNT(ft);
  // Without AVERAGE_WIDTH, which a BDF font need not have, FreeType guesses two thirds of the
  // height; the widest advance of its glyphs is its cell's width then.
  BDF_PropertyRec averageWidth{};
  const bool guessedWidth = !sfnt && FT_Get_BDF_Property(ft, "AVERAGE_WIDTH", &averageWidth) != 0;
  FT_UInt sample = 0;
  if (sfnt && FT_Select_Charmap(ft, FT_ENCODING_UNICODE) == 0) sample = FT_Get_Char_Index(ft, 'M');
  std::vector<Size> strikes;
  for (FT_Int i = 0; i < ft->num_fixed_sizes; ++i) {
    const FT_Bitmap_Size& size = ft->available_sizes[i];
    long width = size.width;
    if (sample != 0 && FT_Select_Size(ft, i) == 0 &&
        FT_Load_Glyph(ft, sample, FT_LOAD_DEFAULT) == 0) {
      width = (ft->glyph->advance.x + 32) >> 6;
    }
    if (guessedWidth) width = widestAdvance(ft, i);
    strikes.push_back({static_cast<std::size_t>(std::max(width, 0L)),
                       static_cast<std::size_t>(std::max<FT_Short>(size.height, 0))});
  }
  return strikes;
}

// A ToolFailure naming the file and the cause. Never returns.
[[noreturn]] void failOn(std::string_view name, const std::string& cause) {
  toolkit::fail(toolkit::printableText(name) + ": " + cause);
}

// The face's strikes, and the one the request asks for selected, as the face's cell and
// ascent; a font without the one asked for raises a ToolFailure.
void selectStrike(FT_Face ft, const FaceRequest& request, std::string_view name, Face& face) {
  face.strikes = strikesOf(ft);
  const std::size_t strike = requestedStrike(face.strikes, request, name);
  if (const FT_Error error = FT_Select_Size(ft, static_cast<FT_Int>(strike)); error != 0) {
    failOn(name, "its strike of " + sizeText(face.strikes[strike]) + " cannot be read (" +
                     errorText(error) + ")");
  }
  face.cell = face.strikes[strike];
  face.ascent = static_cast<int>((ft->size->metrics.ascender + 32) >> 6);
}

// The note on a face of the glyphs of codes above a byte, which a font read by its codes leaves
// out.
void noteBeyondAByte(std::size_t beyondAByte, const std::string& charset, Face& face) {
  if (beyondAByte == 0) return;
  face.notes.push_back(
      {(beyondAByte == 1 ? "1 glyph of a code" : std::to_string(beyondAByte) + " glyphs of codes") +
           std::string(" above 0xFF in ") + charset + " left out, which no byte of it names",
       true});
}

// The glyph index of each character the font draws, by Unicode: through its Unicode map, else
// through iconv from the legacy encoding of a BDF or PCF font, whose codes above a byte are left
// out with a note on the face. A font that names no character so (a cursor font) is refused when
// characters are asked for; its own order needs none, and is its glyphs alone. None for a BDF or
// PCF font whose encoding is no code page that iconv knows, laid out by character: it has only
// its own codes, and its character map is selected for them.
std::optional<std::unordered_map<char32_t, FT_UInt>> glyphsByCharacter(FT_Face ft,
                                                                       const FaceRequest& request,
                                                                       std::string_view name,
                                                                       Face& face) {
  std::unordered_map<char32_t, FT_UInt> glyphOf;
  face.byUnicode = true;
  const auto withoutCharacters = [&](const std::string& cause) {
    if (request.characters) failOn(name, cause + "; --first 0 takes its glyphs in its own order");
    face.byUnicode = false;
    return glyphOf;
  };
  if (FT_Select_Charmap(ft, FT_ENCODING_UNICODE) == 0) {
    if (request.characters) {
      for (const auto* characters : {&*request.characters, &request.standIns}) {
        for (const char32_t character : *characters) {
          if (const FT_UInt glyph = FT_Get_Char_Index(ft, character); glyph != 0) {
            glyphOf.emplace(character, glyph);
          }
        }
      }
    } else {
      forEachCode(ft, [&](FT_ULong code, FT_UInt glyph) {
        glyphOf.emplace(static_cast<char32_t>(code), glyph);
      });
    }
    return glyphOf;
  }
  const char* encoding = nullptr;
  const char* registry = nullptr;
  if (ft->num_charmaps <= 0 || FT_Get_BDF_Charset_ID(ft, &encoding, &registry) != 0 ||
      encoding == nullptr || registry == nullptr) {
    return withoutCharacters("no character map to Unicode, nor an encoding that iconv reads");
  }
  const std::string charset = std::string(registry) + "-" + encoding;
  const std::optional<ByteCharacters> characters = legacyEncoding(registry, encoding);
  if (!characters && !request.characters) {
    return withoutCharacters("a font in the encoding " + toolkit::quoted(charset) +
                             ", which iconv cannot read into Unicode");
  }
  if (const FT_Error error = FT_Set_Charmap(ft, ft->charmaps[0]); error != 0) {
    failOn(name, "its character map in " + charset + " cannot be read (" + errorText(error) + ")");
  }
  if (!characters) return std::nullopt;
  std::size_t beyondAByte = 0;
  forEachCode(ft, [&](FT_ULong code, FT_UInt glyph) {
    if (code > 0xFF) {
      ++beyondAByte;
    } else if (const std::optional<char32_t> character = (*characters)[code]) {
      glyphOf.emplace(*character, glyph);  // the first code of a character holds
    }
  });
  noteBeyondAByte(beyondAByte, charset, face);
  return glyphOf;
}

// The face's glyphs, each loaded once, by FreeType's index. FreeType puts a BDF or PCF font's
// default glyph before its own, as glyph 0: the font's own glyph N is FreeType's N + 1.
class GlyphLoader {
 public:
  // An outline face's glyphs are rendered, each at its pen position in a letter of `letter`.
  GlyphLoader(FT_Face ft, std::string_view name, Face& face, std::optional<Size> letter)
      : ft_(ft), name_(name), face_(face), firstOwn_(FT_IS_SFNT(ft) ? 0 : 1), letter_(letter) {}

  FT_UInt firstOwn() const { return firstOwn_; }

  // The glyph's place in the face's glyphs, loading it there the first time.
  std::size_t load(FT_UInt index) {
    if (const auto found = loaded_.find(index); found != loaded_.end()) return found->second;
    face_.glyphs.push_back(read(index));
    loaded_.emplace(index, face_.glyphs.size() - 1);
    return face_.glyphs.size() - 1;
  }

 private:
  std::string glyphName(FT_UInt index) const {
    return index < firstOwn_ ? std::string("the default glyph")
                             : "glyph " + std::to_string(index - firstOwn_);
  }

  Glyph read(FT_UInt index) const {
    const FT_Int32 flags = letter_ ? outlineLoadFlags : FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;
    if (const FT_Error error = FT_Load_Glyph(ft_, index, flags); error != 0) {
      failOn(name_, glyphName(index) + " cannot be read (" + errorText(error) + ")");
    }
    const FT_GlyphSlot slot = ft_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
      if (const FT_Error error = FT_Render_Glyph(slot, FT_RENDER_MODE_MONO); error != 0) {
        failOn(name_, glyphName(index) + " cannot be drawn (" + errorText(error) + ")");
      }
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
      failOn(name_, glyphName(index) + " is in a pixel mode that is no bitmap's");
    }
    // FreeType gives a glyph whose box has no BITMAP lines as a size with no buffer.
    if (bitmap.buffer == nullptr && bitmap.width > 0 && bitmap.rows > 0) {
      failOn(name_, glyphName(index) + " of " + std::to_string(bitmap.width) + " x " +
                        std::to_string(bitmap.rows) + " pixels holds no pixels");
    }
    const int pen = letter_ ? penOffset((slot->advance.x + 32) >> 6, letter_->width) : 0;
    return glyphOfBitmap(bitmap, pen + slot->bitmap_left, slot->bitmap_top);
  }

  FT_Face ft_;
  std::string_view name_;
  Face& face_;
  FT_UInt firstOwn_;
  std::optional<Size> letter_;
  std::unordered_map<FT_UInt, std::size_t> loaded_;
};

// A font of its own codes, in their order: its glyph N the one of code N, for the codes of a
// byte from the first asked for; a code without a glyph an empty one.
void readByOwnCodes(FT_Face ft, const FaceRequest& request, GlyphLoader& loader, Face& face) {
  std::map<FT_ULong, FT_UInt> glyphOfCode;
  std::size_t beyondAByte = 0;
  forEachCode(ft, [&](FT_ULong code, FT_UInt glyph) {
    code > 0xFF ? static_cast<void>(++beyondAByte)
                : static_cast<void>(glyphOfCode.emplace(code, glyph));
  });
  const char* encoding = "";
  const char* registry = "";
  FT_Get_BDF_Charset_ID(ft, &encoding, &registry);
  noteBeyondAByte(beyondAByte, std::string(registry) + "-" + encoding, face);
  face.byUnicode = false;
  face.glyphCount = glyphOfCode.empty() ? 0 : glyphOfCode.rbegin()->first + 1;
  face.firstGlyph = request.first;
  const std::size_t end = endOfGlyphsInOrder(request, face.glyphCount);
  for (std::size_t code = request.first; code < end; ++code) {
    const auto found = glyphOfCode.find(code);
    if (found == glyphOfCode.end()) {
      face.glyphs.emplace_back();
      continue;
    }
    // A glyph under two codes is loaded once, and stands at both.
    const std::size_t before = face.glyphs.size();
    const std::size_t at = loader.load(found->second);
    if (face.glyphs.size() == before) face.glyphs.push_back(Glyph(face.glyphs[at]));
  }
}

}  // namespace

bool freeTypeOpens(std::string_view content) {
  return freeTypeOpensWithin(content, mostFreeTypeBytes);
}

bool freeTypeOpensWithin(std::string_view content, std::size_t mostBytes) {
  FreeTypeLibrary library(mostBytes);
  return library.open(content) == 0;
}

Face readFreeTypeFace(std::string_view content, std::string_view name, const FaceRequest& request) {
  FreeTypeLibrary library;
  FT_Error error = library.open(content, request.face);
  if (error != 0 && request.face > 0 && library.open(content) == 0) {
    if (!request.faceOfCollections || library.face()->num_faces > 1) {
      failOn(name, "no font " + std::to_string(request.face) + ": the file holds " +
                       std::to_string(library.face()->num_faces) + " (0 to " +
                       std::to_string(library.face()->num_faces - 1) + ")");
    }
    error = 0;
  }
  if (error != 0) {
    if (library.overBudget()) {
      failOn(name, "a font that FreeType would take more than the tools' limit of " +
                       std::to_string(mostFreeTypeBytes >> 20) + " MiB of memory to read");
    }
    if (pcfCutShort(content)) {
      failOn(name, "a PCF font cut short: its tables reach past the file's " +
                       std::to_string(content.size()) + " bytes");
    }
    failOn(name, "not a font that FreeType reads (" + errorText(error) + ")");
  }
  const FT_Face ft = library.face();
  Face face;
  face.format = formatOf(ft);
  face.ofCollection = ft->num_faces > 1;
  const bool outlines = readsOutlines(ft, request, name);
  outlines ? sizeOutlines(ft, request, name, face) : selectStrike(ft, request, name, face);
  const std::optional<std::unordered_map<char32_t, FT_UInt>> characters =
      glyphsByCharacter(ft, request, name, face);
  GlyphLoader loader(ft, name, face, outlines ? std::optional(request.letter) : std::nullopt);
  if (!characters) {
    readByOwnCodes(ft, request, loader, face);
    return face;
  }
  const std::unordered_map<char32_t, FT_UInt>& glyphOf = *characters;
  if (request.characters) {
    for (const auto& [character, glyph] : glyphOf) {
      face.characters.emplace(character, loader.load(glyph));
    }
    return face;
  }
  // Its own order: the glyphs from the first asked for, as many as a font's letters, and the
  // characters they draw; no other glyph is read.
  const FT_Long own = std::max<FT_Long>(ft->num_glyphs - loader.firstOwn(), 0);
  face.glyphCount = static_cast<std::size_t>(own);
  face.firstGlyph = request.first;
  const std::size_t end = endOfGlyphsInOrder(request, face.glyphCount);
  for (std::size_t index = request.first; index < end; ++index) {
    loader.load(static_cast<FT_UInt>(index + loader.firstOwn()));
  }
  for (const auto& [character, glyph] : glyphOf) {
    const std::size_t index = glyph - loader.firstOwn();
    if (glyph >= loader.firstOwn() && index >= request.first && index < end) {
      face.characters.emplace(character, loader.load(glyph));
    }
  }
  return face;
}

}  // namespace korvane::fonts
