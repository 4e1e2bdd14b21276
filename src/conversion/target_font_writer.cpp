#include "conversion/target_font_writer.h"

#include "conversion/call_sites.h"
#include "conversion/font_layouts.h"
#include "conversion/letter_packer.h"

namespace korvane {
namespace {

constexpr FileNumber targetNumber{1};

}  // namespace

void writeTargetFont(FileTable& files, std::string_view name, const SourceFont& font) {
  files.openFile(name, targetNumber, site::openTarget);
  files.writeAt(targetNumber, layout::headerPosition, font.header, site::writeHeader);
  // One letter more than the count: the empty place after the last letter packs to zero bytes.
  for (int i = 0; i <= font.letterCount; ++i) {
    const PackedLetter packed =
        packLetter(font.letters[static_cast<std::size_t>(i)], site::packTargetLetter);
    files.writeAt(targetNumber, layout::cpfLetterPosition(i),
                  std::string_view(packed.data(), packed.size()), site::writeLetter);
  }
  files.closeFiles({targetNumber}, site::closeTarget);
}

}  // namespace korvane
