#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/images/png_image.h"

namespace korvane::images {

/// How a grid drawn elsewhere is laid out: cells of the letter's size times a whole scale,
/// `perRow` a row, `gap` pixels between two cells, letter N in cell N, row after row.
struct GridLayout {
  std::size_t perRow = 16;
  std::size_t gap = 0;
  std::size_t letterWidth = 8;  ///< 8, 16 or 32; the letter's height is 128 pixels over it
};

/// The letters an image holds, 128 pixel characters each ('1' set, '0' clear), and what its
/// text says of the font.
struct ImageLetters {
  std::vector<std::string> letters;
  std::size_t width = 8;
  std::optional<std::string> header;    ///< the font's header, where the image's text holds it
  std::optional<std::string> codePage;  ///< the code page its letters stand for, where it says
  bool sheet = false;                   ///< a sheet of korvane-view's, read by its geometry
  std::vector<std::string> notes;       ///< what to say after reading it
  bool leftOut = false;                 ///< letters past the 256th were left out
  std::size_t greys = 0;                ///< pixels of the cells between black and white
};

/// The letters drawn in an image: a sheet that korvane-view drew, by the geometry its text
/// holds, else a grid of `layout`. A pixel is set where it is dark (its luminance under half),
/// clear where light or transparent; pixels between black and white are read so, and counted in
/// a note. An image of one colour, one of greys alone, and a grid that does not divide into
/// whole cells raise a ToolFailure naming the file and the sizes; the letters past the 256th
/// are left out, said in a note.
ImageLetters lettersOfImage(const GreyImage& image, std::string_view name,
                            const GridLayout& layout);

}  // namespace korvane::images
