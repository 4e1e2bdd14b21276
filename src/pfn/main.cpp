#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pfn/console_font.h"
#include "pfn/font_files.h"
#include "pfn/font_reading.h"
#include "pfn/pfn_options.h"
#include "pfn/sheet_format.h"
#include "pfn/sheet_reader.h"
#include "pfn/sheet_writer.h"
#include "toolkit/failure_report.h"
#include "toolkit/file_failure.h"
#include "toolkit/font_kind.h"
#include "toolkit/fonts/gzip_content.h"
#include "toolkit/fonts/psf_font.h"
#include "toolkit/message_words.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"
#include "version.h"

namespace {

using namespace korvane::pfn;
using korvane::fonts::gunzip;
using korvane::fonts::isGzip;
using korvane::fonts::isPsf;
using korvane::fonts::psf2Bytes;
using korvane::fonts::readPsf;
using korvane::toolkit::fail;
using korvane::toolkit::failOn;
using korvane::toolkit::printableText;

namespace layout = korvane::layout;

constexpr std::string_view programName = "korvane-pfn";

// The input's content, unpacked when it is gzip-compressed.
std::string inputContent(const std::string& name) {
  const std::string content = readInput(name);
  return isGzip(content) ? gunzip(content, name) : content;
}

// The input's layout: forced, else from its name, else from its content, as korvane-view tells.
FontKind kindOf(const std::string& content, const PfnOptions& options) {
  return korvane::toolkit::fontKindOf(options.kind, options.input,
                                      [&content] { return std::string_view(content); });
}

// A sheet is made into a font, never read as one.
void notASheet(const std::string& content, const PfnOptions& options) {
  if (!content.starts_with(sheet::firstLine)) return;
  failOn(options.input, std::string("a sheet already; ") +
                            (options.job == Job::sheet ? "--sheet takes a PFN, CPF or PSF font"
                                                       : "--psf takes a CPF or PFN font"));
}

// --first counts a console font's glyphs; any other input has none.
void firstOnlyForPsf(const PfnOptions& options) {
  if (options.first) failOn(options.input, "--first counts a PSF font's glyphs");
}

int makePfn(const PfnOptions& options) {
  const std::string content = inputContent(options.input);
  PixelFont font;
  if (isPsf(content)) {
    font = fontOfPsf(readPsf(content, options.input), options.first.value_or(0), options.input);
  } else {
    firstOnlyForPsf(options);
    try {
      font = readSheet(content);
    } catch (const SheetError& error) {
      fail(printableText(options.input) + ":" + std::to_string(error.line) + ":" +
           std::to_string(error.column) + ": " + error.message);
    }
  }
  writeOutput(options.output, pfnBytes(font));
  return 0;
}

int writeSheetOf(const PfnOptions& options) {
  const std::string content = inputContent(options.input);
  FontRead read;
  if (isPsf(content) && !options.kind) {
    read.font =
        fontOfPsf(readPsf(content, options.input), options.first.value_or(0), options.input);
  } else {
    firstOnlyForPsf(options);
    if (!options.kind) notASheet(content, options);
    korvane::toolkit::needWholeHeader(options.input, content.size());
    read = kindOf(content, options) == FontKind::pfn ? readPfn(content) : readCpf(content);
  }
  if (options.width) read.font.width = *options.width;
  writeOutput(options.output.empty() ? "-" : options.output, writeSheet(read.font));
  if (read.leftOutNote.empty()) return 0;
  std::fprintf(stderr, "%s: %s: %s\n", programName.data(), printableText(options.input).c_str(),
               read.leftOutNote.c_str());
  return 1;
}

int writePsf(const PfnOptions& options) {
  firstOnlyForPsf(options);
  const std::string content = inputContent(options.input);
  if (isPsf(content) && !options.kind) {
    failOn(options.input, "a PSF font already; --psf takes a CPF or PFN font");
  }
  if (!options.kind) notASheet(content, options);
  korvane::toolkit::needWholeHeader(options.input, content.size());
  std::vector<std::string> letters;
  if (kindOf(content, options) == FontKind::pfn) {
    letters = packedPfnLetters(content, options.input);
  } else {
    CpfLetters cpf = cpfLettersOf(content);
    if (cpf.leftOverBytes > 0) {
      failOn(options.input, korvane::toolkit::leftOverBytesText(cpf.leftOverBytes));
    }
    letters = std::move(cpf.letters);
  }
  const PsfFont psf =
      consoleFontOf(letters, options.width.value_or(layout::letterColumns), options.input);
  writeOutput(options.output, psf2Bytes(psf));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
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
    return 1;
  }
}
