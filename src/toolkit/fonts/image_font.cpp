/*
 * Reads a PNG image into letters and joins them into the bytes of a PFN, header first. What the
 * image reader reports, such as the code page and the letters left out, is passed on beside the
 * font.
 */
#include "toolkit/fonts/image_font.h"

#include "conversion/font_layouts.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/fonts/layout/font_layout.h"
#include "toolkit/images/png_image.h"

namespace korvane::fonts {

ImageFont imageFontOf(std::string_view content, std::string_view name,
                      const ImageRequest& request) {
  const images::GreyImage image = images::readPngImage(content, name);
  images::ImageLetters read = images::lettersOfImage(image, name, request.layout);
  ImageFont font;
  font.width = read.width;
  font.codePage = read.codePage;
  font.described = read.sheet ? "a sheet korvane-view drew"
                              : "a grid of " + std::to_string(request.layout.perRow) + " a row";
  font.notes = std::move(read.notes);
  font.leftOut = read.leftOut;
  if (request.header) {
    font.pfn = *request.header;
  } else if (read.header && read.header->size() == layout::headerLength) {
    // A header in the image's text counts only at exactly headerLength bytes; at any other length
    // a header is made below.
    font.pfn = *read.header;
  } else {
    // A letter's length is fixed, so the height follows from the width: twice the width gives half
    // the rows.
    const Size letter{read.width, layout::pfnLetterLength / read.width};
    font.pfn = pfnHeaderOf(letter);
    font.notes.push_back("no header in the image's text: the header " +
                         toolkit::printableText(font.pfn, ".") +
                         " of the fonts korvane-pfn makes; --header gives another");
  }
  for (const std::string& letter : read.letters) font.pfn += letter;
  return font;
}

}  // namespace korvane::fonts
