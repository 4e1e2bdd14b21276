/*
 * Holds the one table that ties each kind of font file to its marks, extensions and reader, and
 * looks rows up in it. The order of rows matters, as marks are tried from the top. A row without a
 * reader is what makes its kind no bitmap font, and a row without marks can be told only by other
 * means than magic.
 */
#include "toolkit/fonts/kind_table.h"

#include "toolkit/fonts/readers/freetype_face.h"
#include "toolkit/fonts/readers/gzip_content.h"
#include "toolkit/fonts/readers/hex_face.h"
#include "toolkit/fonts/readers/pcf_contents.h"
#include "toolkit/fonts/readers/psf_face.h"
#include "toolkit/fonts/readers/psf_font.h"
#include "toolkit/fonts/readers/sheet_format.h"

namespace korvane::fonts {

namespace {

// The length is given because the mark begins with a zero byte: measured as a C string it would be
// empty, and empty marks are skipped in the search.
constexpr std::string_view sfntMark("\x00\x01\x00\x00", 4);
constexpr std::string_view pngMark = "\x89PNG\r\n\x1a\n";

// clang-format off
constexpr KindRow rows[] = {
    {FileKind::psf,   "PSF",      {psf1Mark, psf2Mark},             {"psf", "psfu"},
     readPsfFace, readsWholeAsPsf},
    {FileKind::gzip,  "gzip",     {gzipMark},                       {"gz"},
     nullptr, readsWholeAsGzip},
    {FileKind::sheet, "sheet",    {sheet::firstLine},               {"sheet"}},
    {FileKind::bdf,   "BDF",      {"STARTFONT"},                    {"bdf"},
     readFreeTypeFace, freeTypeOpens},
    {FileKind::pcf,   "PCF",      {pcfMark},                        {"pcf"},
     readFreeTypeFace, freeTypeOpens},

    // "ttcf" is a collection, whose first font is read; "wOFF" and "wOF2" are the web's
    // packings of one, which FreeType unpacks.
    {FileKind::sfnt,  "OpenType", {sfntMark, "OTTO", "true", "ttcf", "wOFF", "wOF2"},
     {"otb", "ttf", "otf", "ttc", "otc", "woff", "woff2"}, readFreeTypeFace, freeTypeOpens},
    {FileKind::hex,   "hex",      {},                               {"hex"},
     readHexFace},
    {FileKind::pfn,   "PFN",      {},                               {"pfn"}},
    {FileKind::cpf,   "CPF",      {},                               {"cpf"}},
    {FileKind::png,   "PNG",      {pngMark},                        {"png"}},
};
// clang-format on

}  // namespace

std::span<const KindRow> kindRows() { return rows; }

const KindRow& rowOf(FileKind kind) {
  // The reference returned points into the constant table, so callers may keep it.
  for (const KindRow& row : rows) {
    if (row.kind == kind) return row;
  }
  return rows[0];  // every kind has its row
}

}  // namespace korvane::fonts
