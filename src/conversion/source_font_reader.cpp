#include "conversion/source_font_reader.h"

#include "conversion/call_sites.h"

namespace korvane {
namespace {

constexpr FileNumber sourceNumber{1};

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
      // The size is asked afresh at each test.
      if (lastLetterRead(i, files.fileSize(sourceNumber, site::sizeForNextLetter))) break;
    }
    font.letterCount = i;
  }
  files.closeFiles({sourceNumber}, site::closeSource);
  return font;
}

bool lastLetterRead(int lettersRead, double fileSize) {
  // The size is divided exactly: the letter that holds the file's last byte is the last one read.
  const double lastIndex =
      (fileSize - layout::pfnLetterPosition(0)) / static_cast<double>(layout::pfnLetterLength);
  return lettersRead > lastIndex || lettersRead == mostLetters;
}

SourceFont sourceFontOf(std::string_view content) {
  SourceFont font;
  if (content.empty()) return font;
  // What lies past the end reads as zero bytes, as a read beyond a file's end does.
  const auto bytesAt = [content](std::size_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    if (offset < content.size()) content.substr(offset, length).copy(bytes.data(), length);
    return bytes;
  };
  font.header = bytesAt(layout::headerOffset, layout::headerLength);
  int i = 0;
  do {
    font.letters[static_cast<std::size_t>(i)] =
        bytesAt(layout::pfnLetterOffset(static_cast<std::size_t>(i)), layout::pfnLetterLength);
    ++i;
  } while (!lastLetterRead(i, static_cast<double>(content.size())));
  font.letterCount = i;
  return font;
}

}  // namespace korvane
