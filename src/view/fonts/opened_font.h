#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/fonts/face_letters.h"
#include "toolkit/fonts/file_kind.h"
#include "toolkit/images/image_letters.h"
#include "view/fonts/font_file.h"
#include "view/fonts/view_font.h"

namespace korvane::view {

/// A font file opened, unpacked where it is gzip, and its kind.
struct OpenedFont {
  FontFile file;
  fonts::FileKind kind = fonts::FileKind::cpf;
  /// The fonts merged after it, where the name names several ("A+B"): opened only, each read,
  /// unpacked and its kind told (`forced`, else as fonts::fontContentOf tells it) when its
  /// letters are laid out, and refused there unless a bitmap font.
  std::vector<OpenedFont> merged;
  std::optional<toolkit::FontKind> forced;

  /// The name of them all, "A+B".
  std::string name() const;
};

/// Opens the file and tells its kind as fonts::fontContentOf tells it: `forced` (--pfn, --cpf),
/// else by its content's mark, its name's extension, its content. A gzip file is unpacked. A
/// name that names no file and holds a "+" names bitmap fonts
/// to merge, as korvane-pfn merges them.
OpenedFont openFont(const std::string& name, std::optional<toolkit::FontKind> forced);
/// The same for a file opened already.
OpenedFont openedFont(FontFile file, std::optional<toolkit::FontKind> forced);

/// Whether the viewer reads a font of this kind as the PFN korvane-pfn makes of it.
bool isLaidOutAsPfn(fonts::FileKind kind);

/// The font that a file of another kind stands for: the PFN that korvane-pfn makes of it, laid
/// out as korvane-pfn lays it out (a font read by Unicode by the code page named, else by the
/// PC's own; a console font without a Unicode table in its own order), with each letter's
/// character and korvane-pfn's notes. A font that cannot be read, or laid out so, raises a
/// ToolFailure naming the file.
/// An image, the font it holds as korvane-pfn reads it, a grid of `grid` where it is no sheet
/// of korvane-view's.
ViewFont laidOutAsPfn(const OpenedFont& font, const fonts::LetterOptions& options,
                      const images::GridLayout& grid = {});

/// The characters of the code page named, as labels of a PFN's or a CPF's letters: every byte's,
/// whether the file holds its letter or not.
void labelByCodePage(ViewFont& font, const std::string& codePage);

}  // namespace korvane::view
