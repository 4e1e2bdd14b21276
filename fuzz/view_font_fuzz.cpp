// Any file content, read and drawn as korvane-view does: a PFN is read as korvane reads the
// same bytes, a file of any other kind as the PFN korvane-pfn makes of it (or refused), plain
// text carries no escape or control byte but the line end and ends no line in a blank, and a
// font compares as the same with itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conversion/source_font_reader.h"
#include "fuzz_check.h"
#include "toolkit/failures/tool_failure.h"
#include "view/comparison/font_comparison.h"
#include "view/drawing/text_drawing.h"
#include "view/fonts/opened_font.h"
#include "view/fonts/view_font.h"

namespace {

using namespace korvane::view;

bool plainText(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char ch) {
                        const auto byte = static_cast<unsigned char>(ch);
                        return (byte < 0x20 && byte != '\n') || byte == 0x7f;
                      }) &&
         text.find(" \n") == text.npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte chooses how the rest is read and drawn.
  if (size < 1) return 0;
  const std::uint8_t choice = data[0];
  const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
  const FontKind kind = (choice & 1) != 0 ? FontKind::pfn : FontKind::cpf;
  if (kind == FontKind::cpf && content.size() < headerLength) return 0;

  // Named as neither layout, or as a CPF, whose name a magic yields to where the content does not
  // read whole as the magic's kind.
  const FontFile file = FontFile::inMemory((choice & 16) != 0 ? "f.cpf" : "f", content);
  ViewFont font;
  bool other = false;
  if ((choice & 8) != 0) {
    // Told by its content (and name), as korvane-view tells a file's kind.
    try {
      const OpenedFont opened = openedFont(file, std::nullopt);
      if (!isLaidOutAsPfn(opened.kind)) return 0;
      font = laidOutAsPfn(opened, {});
      other = true;
    } catch (const korvane::toolkit::ToolFailure& failure) {
      FUZZ_CHECK(!failure.message.empty());
      return 0;
    }
    FUZZ_CHECK(font.kind == FontKind::pfn && font.characters.size() <= 256);
  } else {
    font = ViewFont::load(file, kind);
  }
  if (!other && kind == FontKind::pfn) {
    const korvane::SourceFont source = korvane::sourceFontOf(content);
    FUZZ_CHECK(font.letterCount == static_cast<std::size_t>(source.letterCount));
    FUZZ_CHECK(font.header == source.header);
    for (std::size_t i = 0; i < font.letterCount; ++i) {
      FUZZ_CHECK(font.letterText(i) == source.letters[i]);
    }
  } else if (!other) {
    FUZZ_CHECK(headerLength + font.letterCount * cpfLetterLength + font.leftOverBytes ==
               content.size());
  }

  const DrawStyle style{(choice & 2) != 0, false};
  std::string text;
  const TextSink out = [&text](std::string_view piece) { text += piece; };
  drawSheet(font, (choice & 4) != 0 ? 16 : 8, style, out);
  FUZZ_CHECK(plainText(text));
  if (font.letterCount > 0) {
    text.clear();
    const std::size_t index = choice % font.letterCount;
    drawLargeLetters(font, LetterRange{index, index}, style, out);
    FUZZ_CHECK(plainText(text));
  }
  text.clear();
  const int same = compareFonts({font, font, "a", "a", content.size(), content.size()}, style, out);
  FUZZ_CHECK(same == 0);  // a file is the same as itself, whatever follows its last letter
  FUZZ_CHECK(plainText(text));
  return 0;
}
