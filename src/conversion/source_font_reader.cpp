#include "conversion/source_font_reader.h"

#include "conversion/call_sites.h"

namespace korvane {
namespace {

constexpr std::int16_t sourceNumber = 1;

}  // namespace

SourceFont readSourceFont(FileTable& files, std::string_view name) {
  SourceFont font;
  files.openFile(name, sourceNumber, site::openSource);
  if (files.fileSize(sourceNumber, site::sizeSource) > 0) {
    font.header.assign(headerLength, '\0');
    files.readAt(sourceNumber, layout::headerPosition, font.header, site::readHeader);
    int i = 0;
    for (;;) {
      LetterText& letter = font.letters[static_cast<std::size_t>(i)];
      letter.assign(letterTextLength, '\0');
      files.readAt(sourceNumber, layout::pfnLetterPosition(i), letter, site::readLetter);
      ++i;
      // The size is asked afresh at each test and divided exactly: the letter that holds the
      // file's last byte is the last one read.
      const double lastIndex =
          (static_cast<double>(files.fileSize(sourceNumber, site::sizeForNextLetter)) -
           layout::pfnLetterPosition(0)) /
          static_cast<double>(layout::pfnLetterLength);
      if (i > lastIndex || i == mostLetters) break;
    }
    font.letterCount = i;
  }
  files.closeFiles({sourceNumber}, site::closeSource);
  return font;
}

}  // namespace korvane
