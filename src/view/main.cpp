#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/command_line/command_line_status.h"
#include "toolkit/failures/ending_signals.h"
#include "toolkit/failures/failure_report.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/files/output_file.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/file_kind.h"
#include "toolkit/korvane_fonts/font_kind.h"
#include "toolkit/korvane_fonts/message_words.h"
#include "version.h"
#include "view/comparison/font_comparison.h"
#include "view/drawing/character_label.h"
#include "view/drawing/sheet_layout.h"
#include "view/drawing/terminal_width.h"
#include "view/drawing/text_drawing.h"
#include "view/drawing/text_letters.h"
#include "view/font_choice.h"
#include "view/fonts/font_file.h"
#include "view/fonts/opened_font.h"
#include "view/fonts/view_font.h"
#include "view/png/png_sheet.h"
#include "view/png/png_text.h"
#include "view/view_options.h"

namespace {

using namespace korvane::view;
using korvane::toolkit::fail;
using korvane::toolkit::failOn;

using korvane::toolkit::printableText;

constexpr std::string_view programName = "korvane-view";

void writeOut(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    fail(std::string("standard output: ") + std::strerror(errno));
  }
}

void endOutput() {
  if (std::fflush(stdout) != 0) fail(std::string("standard output: ") + std::strerror(errno));
}

// Writes a drawing a line at a time. Where interrupts are held, one that came ends the program
// after the line it came in, once the terminal's own background is set again.
TextSink drawingOut(korvane::toolkit::HeldEndingSignals& held) {
  return [&held](std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
      writeOut(text.substr(0, end));
      text.remove_prefix(end);
      if (held.arrived()) {
        endOutput();
        writeOut(plainBackground);
        endOutput();
        held.release();
      }
    }
  };
}

DrawStyle styleOf(const ViewOptions& options) {
  return {.ascii = options.ascii,
          .shaded = shadedDrawing(options.color, options.ascii, STDOUT_FILENO, std::getenv("TERM"),
                                  std::getenv("NO_COLOR"))};
}

// Draws the letters of a range of characters (--letter A-Z) large, or writes them as the PNG
// where they are one run of letters; the characters of the range that no letter of the file
// stands for are named after.
int viewCharacters(const ViewOptions& options, const FontFile& file, const ViewFont& font) {
  const CharacterLetters found =
      lettersOfCharacters(font, file.name(), *options.letterCharacter, *options.lastCharacter);
  const bool run = found.letters.back() + 1 - found.letters.front() == found.letters.size();
  if (!options.png.empty()) {
    if (!run) {
      failOn(file.name(),
             "--png draws a run of letters, and the letters of the range lie "
             "apart in the code page");
    }
    const LetterRange range{found.letters.front(), found.letters.back()};
    writePng(options.png, font, range, options.scale,
             sheetTitle(file.name(), font, range, options.layout.codePage));
  } else {
    const DrawStyle style = styleOf(options);
    korvane::toolkit::HeldEndingSignals held;
    if (style.shaded) held.hold();
    drawLargeLetters(font, found.letters, style, style.shaded ? drawingOut(held) : writeOut);
  }
  endOutput();
  if (!found.notFound.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(file.name()).c_str(),
                 found.notFound.c_str());
  }
  return 0;
}

// Draws the text in the font's letters, on the terminal or as the PNG: 1 when a character of it
// is drawn as the empty letter, which the notes name.
int viewText(const ViewOptions& options, const FontFile& file, const ViewFont& font) {
  const bool png = !options.png.empty();
  const std::size_t width =
      outputWidth(options.width, std::getenv("COLUMNS"), {STDOUT_FILENO, STDERR_FILENO});
  const TextLetters text =
      lettersOfText(font, file.name(), *options.text,
                    png ? std::string::npos : std::max<std::size_t>(width / letterColumns, 1));
  if (png) {
    writeTextPng(options.png, font, text, options.scale);
    // Where the image itself goes to standard output, the notes go beside it to standard error.
    if (korvane::toolkit::givenStream(options.png) == STDOUT_FILENO) {
      std::fputs(text.notShown.c_str(), stderr);
    } else {
      writeOut(text.notShown);
    }
  } else {
    const DrawStyle style = styleOf(options);
    korvane::toolkit::HeldEndingSignals held;
    if (style.shaded) held.hold();
    drawText(font, text, style, style.shaded ? drawingOut(held) : writeOut);
  }
  endOutput();
  return text.complete() ? 0 : 1;
}

// Draws or writes what the options ask for. The result is the exit status: 1 when bytes were
// left over after the last whole letter of a CPF, which are reported after the drawing.
int view(const ViewOptions& options) {
  const OpenedFont opened = openFont(options.files[0], options.kind);
  needBitmapFontToLayOut(options, {opened.kind});
  const FontFile& file = opened.file;
  const ViewFont font = fontOfFile(opened, options, false);
  if (font.letterCount == 0 &&
      (options.letters || options.letterCharacter || !options.png.empty() || options.text)) {
    fail("no letters to draw: the file holds its header only");
  }
  if (options.text) return viewText(options, file, font);
  if (options.lastCharacter) return viewCharacters(options, file, font);
  const LetterRange range = chosenLetters(file, font, options);
  if (!options.png.empty()) {
    writePng(options.png, font, range, options.scale,
             sheetTitle(opened.name(), font, range, options.layout.codePage));
    // Where the image itself goes to standard output, the notes go beside it to standard error.
    const std::string notes = fontNotes(
        font, options.letters || options.letterCharacter ? std::optional(range) : std::nullopt);
    if (korvane::toolkit::givenStream(options.png) == STDOUT_FILENO) {
      std::fputs(notes.c_str(), stderr);
    } else {
      writeOut(notes);
    }
  } else {
    const DrawStyle style = styleOf(options);
    // Held while shaded cells go to the terminal, so that an interrupt leaves its colours.
    korvane::toolkit::HeldEndingSignals held;
    if (style.shaded) held.hold();
    const TextSink out = style.shaded ? drawingOut(held) : writeOut;
    if (options.letters || options.letterCharacter) {
      drawLargeLetters(font, range, style, out);
    } else {
      const std::size_t width =
          outputWidth(options.width, std::getenv("COLUMNS"), {STDOUT_FILENO, STDERR_FILENO});
      drawSheet(font, lettersPerRow(width), style, out);
    }
  }
  endOutput();
  // A range that runs past the file's letters draws those it holds, and names the rest after.
  if (options.letters && range.last < options.letters->last) {
    std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(file.name()).c_str(),
                 lettersMissing(font, {range.last + 1, options.letters->last}).c_str());
  }
  if (font.leftOverBytes == 0) return 0;
  std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(file.name()).c_str(),
               korvane::toolkit::leftOverBytesText(font.leftOverBytes).c_str());
  return 1;
}

// Compares the two files: 0 when the same, 1 when they differ.
int compare(const ViewOptions& options) {
  const OpenedFont openedA = openFont(options.files[0], options.kind);
  const OpenedFont openedB = openFont(options.files[1], options.kind);
  needBitmapFontToLayOut(options, {openedA.kind, openedB.kind});
  const FontFile& a = openedA.file;
  const FontFile& b = openedB.file;
  ViewFont fontA = fontOfFile(openedA, options, true);
  ViewFont fontB = fontOfFile(openedB, options, true);
  // The characters of one font's code page name the other's letters too.
  if (fontA.characters.empty()) fontA.characters = fontB.characters;
  if (fontB.characters.empty()) fontB.characters = fontA.characters;
  const std::string nameA = openedA.name();
  const std::string nameB = openedB.name();
  const DrawStyle style = styleOf(options);
  korvane::toolkit::HeldEndingSignals held;
  if (style.shaded) held.hold();
  const int status = compareFonts({fontA, fontB, nameA, nameB, a.size(), b.size()}, style,
                                  style.shaded ? drawingOut(held) : writeOut);
  endOutput();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  korvane::toolkit::failWritesPastTheFileSizeLimit();
  // A wrong command line is status 2 whatever the files named, as in korvane-pfn. Past it, a
  // comparison's trouble is 2 as well, as for cmp and diff, a drawing's 1.
  int trouble = 2;
  try {
    const ViewOptions options = parseViewOptions(arguments);
    trouble = options.files.size() == 2 ? 2 : 1;
    if (options.help) {
      writeOut(usageText());
      endOutput();
      return 0;
    }
    if (options.version) {
      writeOut(std::string(programName) + " " + korvane::programVersion + "\n");
      endOutput();
      return 0;
    }
    return options.files.size() == 2 ? compare(options) : view(options);
  } catch (...) {
    korvane::toolkit::reportFailure(programName);
    return korvane::toolkit::failureStatus(trouble);
  }
}
