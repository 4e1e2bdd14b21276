#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/console_font.h"
#include "pfn/font_files.h"
#include "pfn/font_reading.h"
#include "pfn/laid_out_font.h"
#include "pfn/pfn_options.h"
#include "pfn/sheet_writer.h"
#include "toolkit/command_line/command_line_status.h"
#include "toolkit/failures/failure_report.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/files/output_file.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/readers/psf_font.h"
#include "toolkit/fonts/readers/sheet_format.h"
#include "toolkit/fonts/readers/sheet_reader.h"
#include "toolkit/korvane_fonts/message_words.h"
#include "version.h"

namespace {

using namespace korvane::pfn;
using korvane::fonts::psf2Bytes;
using korvane::toolkit::fail;
using korvane::toolkit::failOn;
using korvane::toolkit::printableText;

namespace layout = korvane::layout;

constexpr std::string_view programName = "korvane-pfn";

// The fonts that FONT names ("A+B" several): the first read, unpacked and its kind told, which
// says the job; the others read only as the letters come to them.
struct InputFonts {
  std::vector<std::string> names;
  NamedContent first;
};

korvane::fonts::FontContent contentOf(const std::string& name, const PfnOptions& options) {
  return korvane::fonts::fontContentOf(readInput(name), name, options.kind);
}

InputFonts inputFonts(const PfnOptions& options) {
  InputFonts fonts;
  fonts.names = korvane::fonts::fontNamesIn(options.input);
  fonts.first = {fonts.names.front(), contentOf(fonts.names.front(), options)};
  if (fonts.names.size() > 1) {
    korvane::fonts::needBitmapFontToMerge(fonts.first.name, fonts.first.content.kind);
  }
  return fonts;
}

// Whether FONT names bitmap fonts, which are laid out as letters, rather than a sheet, a PFN or
// a CPF, which hold letters already.
bool namesBitmapFonts(const InputFonts& fonts) {
  return korvane::fonts::isBitmapFont(fonts.first.content.kind);
}

LetterOptions letterOptionsOf(const PfnOptions& options);

// The letters of the bitmap fonts, each font after the first read when its turn comes.
LaidOutFont lettersOf(InputFonts& fonts, const PfnOptions& options) {
  korvane::fonts::FontSources sources;
  sources.names = fonts.names;
  sources.read = [&](std::size_t index) {
    return index == 0 ? std::move(fonts.first.content) : contentOf(fonts.names[index], options);
  };
  return laidOutFont(sources, letterOptionsOf(options));
}

// The options that lay out a bitmap font's glyphs mean nothing for letters already made.
void notForLetters(const PfnOptions& options, std::string_view what) {
  const char* option = options.codePage ? "--code-page"
                       : options.size   ? "--size"
                       : options.first  ? "--first"
                                        : nullptr;
  if (option == nullptr) return;
  failOn(options.input, std::string(option) + " lays out a bitmap font's glyphs; " +
                            std::string(what) + " holds letters already");
}

// "a PFN" or "a CPF": what a font that is no bitmap font nor sheet was read as.
std::string_view layoutWords(const NamedContent& font) {
  return font.content.kind == korvane::fonts::FileKind::cpf ? "a CPF" : "a PFN";
}

LetterOptions letterOptionsOf(const PfnOptions& options) {
  return {options.codePage, options.size, options.first, options.width, options.rendering};
}

// The notes after the output, and the exit status they give: 1 when something was left out.
int reportNotes(const LaidOutFont& font, const PfnOptions& options) {
  const std::string text = notesText(font, programName, options.input);
  std::fputs(text.c_str(), stderr);
  return leavesSomethingOut(font) ? 1 : 0;
}

// A sheet is made into a font, never read as one.
void notASheet(const std::string& content, const PfnOptions& options) {
  if (!content.starts_with(korvane::fonts::sheet::firstLine)) return;
  failOn(options.input, std::string("a sheet already; ") +
                            (options.job == Job::sheet ? "--sheet takes a PFN, CPF or bitmap font"
                                                       : "--psf takes a CPF, PFN or bitmap font"));
}

int makePfn(const PfnOptions& options) {
  InputFonts fonts = inputFonts(options);
  if (namesBitmapFonts(fonts)) {
    const LaidOutFont made = lettersOf(fonts, options);
    writeOutput(options.output, pfnBytes(made.font), korvane::fonts::FileKind::pfn);
    return reportNotes(made, options);
  }
  if (fonts.first.content.kind != korvane::fonts::FileKind::sheet) {
    const std::string what(layoutWords(fonts.first));
    notForLetters(options, what);
    // Shorter than any font, it is said as what it is, as --sheet and --psf say it.
    korvane::toolkit::needWholeHeader(options.input, fonts.first.content.bytes.size());
    failOn(options.input, what +
                              " holds letters already; a PFN is made of a sheet or a bitmap font, "
                              "and --sheet or --psf takes " +
                              what);
  }
  notForLetters(options, "a sheet");
  if (options.width) failOn(options.input, "--width: a sheet says its own width");
  const PixelFont font =
      pixelFontOf(korvane::fonts::readSheetFile(fonts.first.content.bytes, options.input));
  writeOutput(options.output, pfnBytes(font), korvane::fonts::FileKind::pfn);
  return 0;
}

int writeSheetOf(const PfnOptions& options) {
  InputFonts fonts = inputFonts(options);
  const std::string sheetName = options.output.empty() ? "-" : options.output;
  if (namesBitmapFonts(fonts)) {
    LaidOutFont made = lettersOf(fonts, options);
    if (!made.letters.codePage.empty()) made.font.letterComments = letterComments(made);
    writeOutput(sheetName, writeSheet(made.font), korvane::fonts::FileKind::sheet);
    return reportNotes(made, options);
  }
  const std::string& content = fonts.first.content.bytes;
  notForLetters(options, layoutWords(fonts.first));
  if (!options.kind) notASheet(content, options);
  korvane::toolkit::needWholeHeader(options.input, content.size());
  const bool pfn = fonts.first.content.kind == korvane::fonts::FileKind::pfn;
  FontRead read = pfn ? readPfn(content) : readCpf(content);
  if (options.width) read.font.width = *options.width;
  writeOutput(sheetName, writeSheet(read.font), korvane::fonts::FileKind::sheet);
  if (read.leftOutNote.empty()) return 0;
  std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(options.input).c_str(),
               read.leftOutNote.c_str());
  return 1;
}

int writePsf(const PfnOptions& options) {
  InputFonts fonts = inputFonts(options);
  if (namesBitmapFonts(fonts)) {
    const LaidOutFont made = lettersOf(fonts, options);
    if (made.letters.codePage.empty() && !options.first) {
      failOn(options.input,
             "a PSF font already, without a Unicode table to lay out by a code page; --psf takes "
             "a CPF, PFN or bitmap font read by Unicode");
    }
    PsfFont psf = consoleFontOf(packedPfnLetters(pfnBytes(made.font), options.input),
                                made.font.width, options.input);
    psf.table = unicodeTableOf(made);
    writeOutput(options.output, psf2Bytes(psf), korvane::fonts::FileKind::psf);
    return reportNotes(made, options);
  }
  const std::string& content = fonts.first.content.bytes;
  notForLetters(options, layoutWords(fonts.first));
  if (!options.kind) notASheet(content, options);
  korvane::toolkit::needWholeHeader(options.input, content.size());
  std::vector<std::string> letters;
  if (fonts.first.content.kind == korvane::fonts::FileKind::pfn) {
    letters = packedPfnLetters(content, options.input);
  } else {
    CpfLetters cpf = cpfLettersOf(content, mostConsoleGlyphs);
    if (cpf.leftOverBytes > 0) {
      failOn(options.input, korvane::toolkit::leftOverBytesText(cpf.leftOverBytes));
    }
    needConsoleGlyphs(cpf.count, options.input);
    letters = std::move(cpf.letters);
  }
  const PsfFont psf =
      consoleFontOf(letters, options.width.value_or(layout::letterColumns), options.input);
  writeOutput(options.output, psf2Bytes(psf), korvane::fonts::FileKind::psf);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  korvane::toolkit::failWritesPastTheFileSizeLimit();
  try {
    const PfnOptions options = parsePfnOptions(arguments);
    if (options.help || options.version) {
      const std::string text =
          options.help ? std::string(usageText())
                       : std::string(programName) + " " + korvane::programVersion + "\n";
      writeOutput("-", text);
      return 0;
    }
    switch (options.job) {
      case Job::makePfn: return makePfn(options);
      case Job::sheet: return writeSheetOf(options);
      case Job::psf: return writePsf(options);
    }
    return 1;
  } catch (...) {
    korvane::toolkit::reportFailure(programName);
    return korvane::toolkit::failureStatus(1);
  }
}
