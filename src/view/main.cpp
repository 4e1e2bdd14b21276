#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "version.h"
#include "view/font_file.h"
#include "view/png_sheet.h"
#include "view/printable_text.h"
#include "view/sheet_layout.h"
#include "view/terminal_width.h"
#include "view/text_drawing.h"
#include "view/view_failure.h"
#include "view/view_font.h"
#include "view/view_options.h"

namespace {

using namespace korvane::view;

constexpr std::string_view programName = "korvane-view";

void writeOut(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    fail(std::string("standard output: ") + std::strerror(errno));
  }
}

// The letters in the file, or the letter asked for; a number beyond them raises a failure.
std::vector<ViewLetter> chosenLetters(const ViewFont& font, const ViewOptions& options) {
  if (!options.letter) return font.letters;
  if (*options.letter >= font.letters.size()) {
    fail(printableText(options.file) + ": no letter " + letterLabel(*options.letter) + " (" +
         std::to_string(*options.letter) + "): the file holds " +
         std::to_string(font.letters.size()) + (font.letters.size() == 1 ? " letter" : " letters"));
  }
  return {font.letters[*options.letter]};
}

// Draws or writes what the options ask for. The result is the exit status: 1 when bytes were
// left over after the last whole letter, which are reported after the drawing.
int view(const ViewOptions& options) {
  const std::string content = readFontFile(options.file);
  if (content.size() < headerLength) {
    fail(printableText(options.file) + ": " + std::to_string(content.size()) +
         (content.size() == 1 ? " byte" : " bytes") + ", shorter than the 9-byte header");
  }
  const ViewFont font = loadViewFont(content, options.kind.value_or(detectFontKind(content)));
  const std::vector<ViewLetter> letters = chosenLetters(font, options);

  if (!options.png.empty()) {
    writePng(options.png, sheetImage(letters, options.scale));
    writeOut(drawRefusals(font, options.letter));
  } else {
    const std::optional<std::size_t> columns = terminalColumns(STDOUT_FILENO);
    const DrawStyle style{.ascii = options.ascii, .shaded = columns && !options.ascii};
    writeOut(options.letter ? drawLargeLetter(font, *options.letter, style)
                            : drawSheet(font, lettersPerRow(columns), style));
  }
  if (font.leftOver == 0) return 0;
  std::fprintf(stderr, "%s: %s: %zu %s left over after the last whole letter of %zu bytes\n",
               programName.data(), printableText(options.file).c_str(), font.leftOver,
               font.leftOver == 1 ? "byte" : "bytes", letterLength(font.kind));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  try {
    const ViewOptions options = parseViewOptions(arguments);
    if (options.help) {
      writeOut(usageText());
      return 0;
    }
    if (options.version) {
      writeOut(std::string(programName) + " " + korvane::programVersion + "\n");
      return 0;
    }
    return view(options);
  } catch (const ViewFailure& failure) {
    std::fprintf(stderr, "%s: %s\n", programName.data(), failure.message.c_str());
    if (failure.usage) {
      std::fprintf(stderr, "Try '%s --help' for more information.\n", programName.data());
    }
    return 1;
  }
}
