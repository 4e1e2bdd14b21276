#include "toolkit/fonts/face_reading.h"

#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/fonts/kind_table.h"
#include "toolkit/fonts/readers/gzip_content.h"

namespace korvane::fonts {

namespace {

// Whether the content reads whole as the kind its magic tells (KindRow::readsWhole). A sheet's
// first line is longer than a header, so that it cannot begin one by chance.
bool readsWholeAs(FileKind kind, std::string_view content) {
  const auto readsWhole = rowOf(kind).readsWhole;
  return readsWhole == nullptr || readsWhole(content);
}

// The kind kindTold tells, but the PFN or CPF a name says (.pfn, .cpf in any case) where the
// magic tells another kind that the content does not read whole as: a header is opaque, and may
// begin as any kind's magic.
FileKind kindOf(std::string_view content, std::string_view name) {
  const FileKind kind = kindTold(content, name);
  const std::optional<toolkit::FontKind> named = toolkit::kindFromName(name);
  if (!named || kind == fileKindOf(*named) || readsWholeAs(kind, content)) return kind;
  return fileKindOf(*named);
}

// A font kind told by the name alone, of a file that holds nothing (a download or a conversion
// that failed): said so, rather than as the fault of its kind's reader. An empty PFN or CPF is
// the header-less file korvane's layouts speak of, and goes on.
void refuseEmpty(FileKind kind, std::string_view content, std::string_view name,
                 std::string_view what) {
  if (content.empty() && isBitmapFont(kind)) toolkit::failOn(name, std::string(what));
}

}  // namespace

FontContent fontContentOf(std::string content, std::string_view name,
                          std::optional<toolkit::FontKind> forced) {
  const FileKind kind = forced ? fileKindOf(*forced) : kindOf(content, name);
  refuseEmpty(kind, content, name, "an empty file, not a font");
  if (kind != FileKind::gzip) return {std::move(content), kind};
  // A gzip stream, or a name ending in .gz: unpacked, else refused as no whole gzip stream.
  std::string_view inner = name;
  if (toolkit::extensionOf(name) == "gz") inner.remove_suffix(3);
  std::string unpacked = gunzip(content, name);
  FileKind inside = kindOf(unpacked, inner);
  if (inside == FileKind::gzip) {
    if (isGzip(unpacked)) {
      toolkit::fail(toolkit::printableText(name) +
                    ": a gzip stream that holds another; the tools unpack one");
    }
    // Named .gz.gz: what is inside is told by its content.
    inside = kindTold(unpacked, "");
  }
  refuseEmpty(inside, unpacked, name, "a gzip stream that unpacks to nothing, not a font");
  return {std::move(unpacked), inside};
}

bool isBitmapFont(FileKind kind) { return rowOf(kind).read != nullptr; }

Face readFace(const FontContent& content, std::string_view name, const FaceRequest& request) {
  const auto read = rowOf(content.kind).read;
  if (read == nullptr) {
    toolkit::failOn(name, "a " + std::string(fileKindName(content.kind)) + " is no bitmap font");
  }
  return read(content.bytes, name, request);
}

}  // namespace korvane::fonts
