#pragma once

#include <string_view>

#include "toolkit/fonts/face/face.h"

namespace korvane::fonts {

/// A console font as a face: its cell its glyphs' size, the baseline under the cell's last row,
/// and its Unicode table as its map, where it has one (else only its own order). Only the glyphs
/// the request asks for are read: its characters' in a font with a table, else those of its
/// own order from its first on. A request for a strike of another cell raises a ToolFailure
/// naming the file.
Face readPsfFace(std::string_view content, std::string_view name, const FaceRequest& request);

/// Whether the content reads whole as a console font: its header holds together and its glyphs,
/// then its Unicode table where it has one, fill the file to its last byte.
bool readsWholeAsPsf(std::string_view content);

}  // namespace korvane::fonts
