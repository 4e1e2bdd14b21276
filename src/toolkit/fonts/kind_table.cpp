#include "toolkit/fonts/kind_table.h"

#include "toolkit/fonts/readers/freetype_face.h"
#include "toolkit/fonts/readers/gzip_content.h"
#include "toolkit/fonts/readers/hex_face.h"
#include "toolkit/fonts/readers/psf_face.h"
#include "toolkit/fonts/readers/psf_font.h"
#include "toolkit/fonts/readers/sheet_format.h"

namespace korvane::fonts {

namespace {

constexpr std::string_view sfntMark("\x00\x01\x00\x00", 4);
constexpr std::string_view pcfMark =
    "\x01"
    "fcp";

// clang-format off
constexpr KindRow rows[] = {
    {FaceKind::psf,   "PSF",      {psf1Mark, psf2Mark},             {"psf", "psfu"},
     readPsfFace, readsWholeAsPsf},
    {FaceKind::gzip,  "gzip",     {gzipMark},                       {"gz"},
     nullptr, readsWholeAsGzip},
    {FaceKind::sheet, "sheet",    {sheet::firstLine},               {"sheet"}},
    {FaceKind::bdf,   "BDF",      {"STARTFONT"},                    {"bdf"},
     readFreeTypeFace, freeTypeOpens},
    {FaceKind::pcf,   "PCF",      {pcfMark},                        {"pcf"},
     readFreeTypeFace, freeTypeOpens},
    // "ttcf" is a collection, whose first font is read; "wOFF" and "wOF2" are the web's
    // packings of one, which FreeType unpacks.
    {FaceKind::sfnt,  "OpenType", {sfntMark, "OTTO", "true", "ttcf", "wOFF", "wOF2"},
     {"otb", "ttf", "otf", "ttc", "otc", "woff", "woff2"}, readFreeTypeFace, freeTypeOpens},
    {FaceKind::hex,   "hex",      {},                               {"hex"},
     readHexFace},
    {FaceKind::pfn,   "PFN",      {},                               {"pfn"}},
    {FaceKind::cpf,   "CPF",      {},                               {"cpf"}},
};
// clang-format on

}  // namespace

std::span<const KindRow> kindRows() { return rows; }

const KindRow& rowOf(FaceKind kind) {
  for (const KindRow& row : rows) {
    if (row.kind == kind) return row;
  }
  return rows[0];  // every kind has its row
}

}  // namespace korvane::fonts
