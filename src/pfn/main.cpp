#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/bdf_writer.h"
#include "pfn/console_font.h"
#include "pfn/font_files.h"
#include "pfn/font_reading.h"
#include "pfn/hex_writer.h"
#include "pfn/laid_out_font.h"
#include "pfn/letters_out.h"
#include "pfn/pfn_options.h"
#include "pfn/sheet_writer.h"
#include "toolkit/command_line/command_line_status.h"
#include "toolkit/failures/failure_report.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/files/file_failure.h"
#include "toolkit/files/output_file.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/face/code_page.h"
#include "toolkit/fonts/face_reading.h"
#include "toolkit/fonts/image_font.h"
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

// What an image's font says after the output: its notes, a line each after the file's name;
// and the exit status they give, 1 when letters were left out.
struct ImageNotes {
  std::string text;
  bool leftOut = false;
  int report() const {
    std::fputs(text.c_str(), stderr);
    return leftOut ? 1 : 0;
  }
};

// The fonts that FONT names ("A+B" several): the first read, unpacked and its kind told, which
// says the job; the others read only as the letters come to them. An image is read as the PFN
// of the letters drawn in it, with its notes.
struct InputFonts {
  std::vector<std::string> names;
  NamedContent first;
  bool fromImage = false;
  ImageNotes image;
};

korvane::fonts::FontContent contentOf(const std::string& name, const PfnOptions& options) {
  return korvane::fonts::fontContentOf(readInput(name), name, options.kind);
}

InputFonts inputFonts(const PfnOptions& options) {
  InputFonts fonts;
  fonts.names = korvane::fonts::fontNamesIn(options.input);
  fonts.first = {fonts.names.front(), contentOf(fonts.names.front(), options)};
  if (fonts.first.content.kind == korvane::fonts::FileKind::png) {
    const korvane::fonts::ImageRequest request{
        {options.layout.perRow, options.layout.gap, options.width.value_or(layout::letterColumns)},
        options.header};
    korvane::fonts::ImageFont image =
        korvane::fonts::imageFontOf(fonts.first.content.bytes, fonts.first.name, request);
    fonts.first.content = {std::move(image.pfn), korvane::fonts::FileKind::pfn};
    fonts.fromImage = true;
    for (const std::string& note : image.notes) {
      fonts.image.text +=
          std::string(programName) + ": " + printableText(fonts.first.name) + ": " + note + "\n";
    }
    fonts.image.leftOut = image.leftOut;
  }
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

// The options that lay out a bitmap font's glyphs, render or fill its letters mean nothing for
// letters already made, but --code-page where it names the characters the letters are written
// out by.
void notForLetters(const PfnOptions& options, std::string_view what, bool charactersTaken = false) {
  const char* option = options.layout.codePage && !charactersTaken ? "--code-page"
                       : options.layout.size                       ? "--size"
                       : options.layout.first                      ? "--first"
                                                                   : nullptr;
  if (option != nullptr) {
    failOn(options.input, std::string(option) + " lays out a bitmap font's glyphs; " +
                              std::string(what) + " holds letters already");
  }
  option = korvane::fonts::renderingOptionGiven(options.layout.rendering);
  if (option == nullptr) return;
  failOn(options.input, std::string(option) + " renders or fills a font's letters; " +
                            std::string(what) + " holds letters already");
}

// "a PFN" or "a CPF": what a font that is no bitmap font nor sheet was read as.
std::string_view layoutWords(const NamedContent& font) {
  return font.content.kind == korvane::fonts::FileKind::cpf ? "a CPF" : "a PFN";
}

LetterOptions letterOptionsOf(const PfnOptions& options) {
  return {options.layout.codePage, options.layout.size, options.layout.first, options.width,
          options.layout.rendering};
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
  failOn(options.input, "a sheet already; " + std::string(jobOption(options.job)) +
                            " takes a PFN, CPF or bitmap font");
}

int makePfn(const PfnOptions& options) {
  InputFonts fonts = inputFonts(options);
  if (fonts.fromImage) {
    notForLetters(options, "an image");
    writeOutput(options.output, fonts.first.content.bytes, korvane::fonts::FileKind::pfn);
    return fonts.image.report();
  }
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
                              "and --sheet, --psf, --bdf or --hex takes " +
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
  notForLetters(options, layoutWords(fonts.first), true);
  if (!options.kind) notASheet(content, options);
  korvane::toolkit::needWholeHeader(options.input, content.size());
  const bool pfn = fonts.first.content.kind == korvane::fonts::FileKind::pfn;
  FontRead read = pfn ? readPfn(content) : readCpf(content);
  if (options.width) read.font.width = *options.width;
  if (options.layout.codePage) {
    const korvane::fonts::CodePage page = korvane::fonts::codePageNamed(*options.layout.codePage);
    for (const std::optional<char32_t>& character :
         codePageCharacters(page, read.font.letters.size())) {
      read.font.letterComments.push_back(character ? korvane::fonts::characterText(*character)
                                                   : std::string());
    }
  }
  writeOutput(sheetName, writeSheet(read.font), korvane::fonts::FileKind::sheet);
  const int status = fonts.image.report();
  if (read.leftOutNote.empty()) return status;
  std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(options.input).c_str(),
               read.leftOutNote.c_str());
  return 1;
}

// The name a font written out goes by: its source's, without the folders and the extension.
std::string fontFamilyOf(std::string_view input) {
  return std::filesystem::path(input).stem().string();
}

// The letters a job writes out of FONT, packed as korvane packs them, with their characters
// where a code page tells them; and the letters that bitmap fonts made, for the notes.
struct LettersRead {
  LettersOut letters;
  std::optional<LaidOutFont> made;
  ImageNotes image;
  /// The letters of a CPF that were not read ("" when none).
  std::string leftOutNote;
};
LettersRead lettersToWrite(const PfnOptions& options) {
  LettersRead read;
  InputFonts fonts = inputFonts(options);
  read.image = fonts.image;
  LettersOut& out = read.letters;
  std::vector<std::optional<char32_t>> characters;
  if (namesBitmapFonts(fonts)) {
    LaidOutFont made = lettersOf(fonts, options);
    out.packed = packedPfnLetters(pfnBytes(made.font), options.input);
    out.width = made.font.width;
    out.charactersKnown = !made.letters.codePage.empty();
    if (out.charactersKnown) characters = charactersOf(made);
    read.made = std::move(made);
  } else {
    const std::string& content = fonts.first.content.bytes;
    notForLetters(options, layoutWords(fonts.first), true);
    if (!options.kind) notASheet(content, options);
    korvane::toolkit::needWholeHeader(options.input, content.size());
    if (fonts.first.content.kind == korvane::fonts::FileKind::pfn) {
      out.packed = packedPfnLetters(content, options.input);
    } else {
      // A console font holds 512 letters, a BDF or hex font the 256 korvane reads: the rest of
      // a CPF are counted, not copied.
      const bool console = options.job == Job::psf;
      const std::size_t most = console ? mostConsoleGlyphs : mostSheetLetters;
      CpfLetters cpf = cpfLettersOf(content, most);
      if (console) needConsoleGlyphs(cpf.count, options.input);
      // Bytes after the letters left out are left out with them, as a sheet leaves them.
      read.leftOutNote = lettersLeftOutNote(cpf, most, "korvane does not read");
      if (read.leftOutNote.empty() && cpf.leftOverBytes > 0) {
        failOn(options.input, korvane::toolkit::leftOverBytesText(cpf.leftOverBytes));
      }
      out.packed = std::move(cpf.letters);
    }
    out.width = options.width.value_or(layout::letterColumns);
    out.charactersKnown = options.layout.codePage.has_value();
    if (out.charactersKnown) {
      characters = codePageCharacters(korvane::fonts::codePageNamed(*options.layout.codePage),
                                      out.packed.size());
    }
  }
  out.characters = carriedCharacters(drawnLetters(out.packed), characters);
  out.standsFor = std::move(characters);
  return read;
}

// The notes of the bitmap fonts read, then of the letters written, a line each; and the exit
// status they give: 1 when something was left out.
int reportLettersNotes(const LettersRead& read, const PfnOptions& options,
                       const std::vector<std::size_t>& leftOut = {}) {
  int status = read.made ? reportNotes(*read.made, options) : read.image.report();
  if (!read.leftOutNote.empty()) {
    std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(options.input).c_str(),
                 read.leftOutNote.c_str());
    status = 1;
  }
  if (leftOut.empty()) return status;
  std::string codes;
  for (const std::size_t letter : leftOut) {
    codes += ' ';
    codes += korvane::fonts::byteText(letter);
  }
  std::fprintf(stderr, "%s: %s: %s left out, drawn but with no character of their own:%s\n",
               programName.data(), printableText(options.input).c_str(),
               korvane::toolkit::counted(leftOut.size(), "letter", "letters").c_str(),
               codes.c_str());
  return 1;
}

int writePsf(const PfnOptions& options) {
  const LettersRead read = lettersToWrite(options);
  if (read.made && read.made->letters.codePage.empty() && !options.layout.first) {
    failOn(options.input,
           "a PSF font already, without a Unicode table to lay out by a code page; --psf takes "
           "a CPF, PFN or bitmap font read by Unicode");
  }
  PsfFont psf = consoleFontOf(read.letters.packed, read.letters.width, options.input);
  if (read.letters.charactersKnown) psf.table = psfTableOf(read.letters.characters);
  writeOutput(options.output, psf2Bytes(psf), korvane::fonts::FileKind::psf);
  return reportLettersNotes(read, options);
}

int writeBdf(const PfnOptions& options) {
  const LettersRead read = lettersToWrite(options);
  writeOutput(options.output, bdfFontOf(read.letters, fontFamilyOf(options.input)),
              korvane::fonts::FileKind::bdf);
  return reportLettersNotes(read, options);
}

int writeHex(const PfnOptions& options) {
  const LettersRead read = lettersToWrite(options);
  if (read.letters.width != layout::letterColumns) {
    failOn(options.input, "letters " + std::to_string(read.letters.width) +
                              " pixels wide; a hex font holds glyphs of 8 x 16");
  }
  writeOutput(options.output, hexFontOf(read.letters), korvane::fonts::FileKind::hex);
  return reportLettersNotes(read, options, drawnWithoutCharacter(read.letters));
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
      case Job::bdf: return writeBdf(options);
      case Job::hex: return writeHex(options);
    }
    return 1;
  } catch (...) {
    korvane::toolkit::reportFailure(programName);
    return korvane::toolkit::failureStatus(1);
  }
}
