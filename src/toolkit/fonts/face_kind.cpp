/*
 * Decides which kind of font a file holds, from the strongest evidence to the weakest. A kind
 * forced by the caller wins, then the leading bytes, then the file name's extension, then a first
 * line that reads as a hex font's. What is left goes to the toolkit's own content test, whose
 * answer is mapped to PFN or CPF, so some kind is always returned.
 */
#include "toolkit/fonts/face_kind.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace korvane::fonts {

namespace {

// The cast matters: a negative char passed to isxdigit is undefined behaviour.
bool isHexDigit(char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; }

// A first line as a hex font's: a code point of 4 to 6 digits, a colon, digits.
bool looksLikeHex(std::string_view content) {
  const std::size_t colon = content.find(':');
  if (colon < 4 || colon > 6 || colon == content.npos) return false;
  if (!std::all_of(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(colon),
                   isHexDigit)) {
    return false;
  }
  // Only the first 32 digits are looked at, so longer bitmaps pass too, while content that ends
  // sooner is refused.
  const std::string_view rest = content.substr(colon + 1, 32);
  return rest.size() == 32 && std::all_of(rest.begin(), rest.end(), isHexDigit);
}

}  // namespace

FaceKind faceKindOf(toolkit::FontKind kind) {
  return kind == toolkit::FontKind::pfn ? FaceKind::pfn : FaceKind::cpf;
}

std::string_view faceKindName(FaceKind kind) {
  switch (kind) {
    case FaceKind::psf: return "PSF";
    case FaceKind::gzip: return "gzip";
    case FaceKind::sheet: return "sheet";
    case FaceKind::bdf: return "BDF";
    case FaceKind::pcf: return "PCF";
    case FaceKind::sfnt: return "OpenType";
    case FaceKind::hex: return "hex";
    case FaceKind::pfn: return "PFN";
    case FaceKind::cpf: return "CPF";
  }
  // Reached only by a value outside the enumerators.
  return "font";
}

std::optional<FaceKind> kindFromMagic(std::string_view content) {
  struct Magic {
    std::string_view bytes;
    FaceKind kind;
  };
  // The PCF entry is split in two literals because the hexadecimal escape would otherwise swallow
  // the f and c after it. The entry that starts with a zero byte states its length, since a length
  // taken from the terminator would be 0.
  static constexpr Magic magics[] = {
      {"\x36\x04", FaceKind::psf},
      {"\x72\xb5\x4a\x86", FaceKind::psf},
      {"\x1f\x8b", FaceKind::gzip},
      {sheet::firstLine, FaceKind::sheet},
      {"STARTFONT", FaceKind::bdf},
      {"\x01"
       "fcp",
       FaceKind::pcf},
      {std::string_view("\x00\x01\x00\x00", 4), FaceKind::sfnt},
      {"OTTO", FaceKind::sfnt},
      {"true", FaceKind::sfnt},
      {"ttcf", FaceKind::sfnt},  // a collection, whose first font is read
  };
  for (const Magic& magic : magics) {
    if (content.starts_with(magic.bytes)) return magic.kind;
  }
  return std::nullopt;
}

std::optional<FaceKind> kindFromExtension(std::string_view name) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  const std::string_view base = name.substr(name.rfind('/') + 1);
  const std::size_t dot = base.rfind('.');
  // A leading dot marks a hidden file, not an extension: ".psf" gives none, whereas "a.psf.gz"
  // gives "gz".
  if (dot == base.npos || dot == 0) return std::nullopt;
  std::string extension(base.substr(dot + 1));
  for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  struct Extension {
    std::string_view text;
    FaceKind kind;
  };
  static constexpr Extension extensions[] = {
      {"psf", FaceKind::psf},  {"psfu", FaceKind::psf}, {"gz", FaceKind::gzip},
      {"bdf", FaceKind::bdf},  {"pcf", FaceKind::pcf},  {"otb", FaceKind::sfnt},
      {"ttf", FaceKind::sfnt}, {"otf", FaceKind::sfnt}, {"hex", FaceKind::hex},
      {"pfn", FaceKind::pfn},  {"cpf", FaceKind::cpf},  {"sheet", FaceKind::sheet},
  };
  for (const Extension& known : extensions) {
    if (extension == known.text) return known.kind;
  }
  return std::nullopt;
}

FaceKind faceKindOf(std::string_view content, std::string_view name,
                    std::optional<toolkit::FontKind> forced) {
  if (forced) return faceKindOf(*forced);
  // Content goes before the name, so a gzip file called "a.psf" is still taken as gzip.
  if (const auto magic = kindFromMagic(content)) return *magic;
  if (const auto extension = kindFromExtension(name)) return *extension;
  if (looksLikeHex(content)) return FaceKind::hex;
  return faceKindOf(toolkit::kindFromContent(content));
}

}  // namespace korvane::fonts
