#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pfn/font_reading.h"
#include "toolkit/fonts/face/face.h"
#include "toolkit/fonts/rendering_options.h"

namespace korvane::pfn {

/// The jobs: a sheet or a bitmap font into a PFN, and any font into a sheet, a console font, a
/// BDF font or a hex font.
enum class Job { makePfn, sheet, psf, bdf, hex };

/// The option that asks for a job: "--sheet", "--psf", "--bdf", "--hex".
std::string_view jobOption(Job job);

/// What the command line asks for.
struct PfnOptions {
  bool help = false;
  bool version = false;
  Job job = Job::makePfn;
  std::string input;                    // FONT, or several joined by "+"
  std::string output;                   // empty for --sheet without OUT: standard output
  std::optional<std::size_t> first;     // --first N: a console font's glyphs from N on
  std::optional<std::size_t> width;     // --width W: a PFN's or CPF's letters W pixels wide
  std::optional<FontKind> kind;         // forced by --pfn or --cpf; else from the name, the content
  std::optional<std::string> codePage;  // --code-page NAME: the letters' characters
  std::optional<fonts::Size> size;      // --size WxH: a bitmap font's strike of that cell
  std::optional<std::string> header;    // --header HEX: an image's font's header
  std::size_t perRow = 16;              // --per-row N: the cells a row of a grid drawn elsewhere
  std::size_t gap = 0;                  // --gap G: the pixels between two of its cells
  fonts::RenderingOptions rendering;    // outline fonts, and what fills what the fonts lack
};

/// Reads the arguments after the program's name. Options and the files may come in any
/// order, the input before the output; "--" ends the options; a value follows its option as
/// the next argument or after "=". --help and --version take effect where they stand. A wrong
/// command line raises a usage ToolFailure.
PfnOptions parsePfnOptions(std::span<const std::string_view> arguments);

/// The text of --help.
std::string_view usageText();

}  // namespace korvane::pfn
