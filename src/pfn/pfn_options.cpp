#include "pfn/pfn_options.h"

#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/command_argument.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"
#include "toolkit/whole_number.h"

namespace korvane::pfn {

using toolkit::CommandArgument;
using toolkit::commandArgumentOf;
using toolkit::failUsage;
using toolkit::numberIn;
using toolkit::quoted;

namespace {}  // namespace

PfnOptions parsePfnOptions(std::span<const std::string_view> arguments) {
  PfnOptions options;
  std::vector<std::string_view> files;
  bool optionsEnded = false;
  std::optional<std::string_view> jobOption;
  auto takeJob = [&](std::string_view option, Job job) {
    if (jobOption && *jobOption != option) {
      failUsage(std::string(*jobOption) + " and " + std::string(option) + " exclude each other");
    }
    jobOption = option;
    options.job = job;
  };
  auto takeKind = [&](FontKind kind) {
    if (options.kind && *options.kind != kind) failUsage("--pfn and --cpf exclude each other");
    options.kind = kind;
  };

  for (std::size_t next = 0; next < arguments.size();) {
    const std::string_view argument = arguments[next++];
    const CommandArgument word = commandArgumentOf(argument, optionsEnded);
    if (word.kind == CommandArgument::Kind::file) {
      files.push_back(argument);
      continue;
    }
    if (word.kind == CommandArgument::Kind::endOfOptions) {
      optionsEnded = true;
      continue;
    }
    const std::string_view option = word.option;
    const std::optional<std::string_view> attached = word.attached;
    const bool takesValue = option == "--first" || option == "--width";
    if (attached && !takesValue) failUsage("option " + quoted(option) + " takes no value");
    auto value = [&]() -> std::string_view {
      if (attached) return *attached;
      if (next == arguments.size()) failUsage("option " + quoted(option) + " needs a value");
      return arguments[next++];
    };

    if (option == "--help" || option == "-h") {
      options.help = true;
      return options;
    } else if (option == "--version") {
      options.version = true;
      return options;
    } else if (option == "--sheet") {
      takeJob(option, Job::sheet);
    } else if (option == "--psf") {
      takeJob(option, Job::psf);
    } else if (option == "--pfn") {
      takeKind(FontKind::pfn);
    } else if (option == "--cpf") {
      takeKind(FontKind::cpf);
    } else if (option == "--first") {
      const std::string_view text = value();
      options.first = numberIn(text);
      if (!options.first) {
        failUsage("--first takes a glyph number, in decimal or as 0x and hexadecimal, not " +
                  quoted(text));
      }
    } else if (option == "--width") {
      const std::string_view text = value();
      options.width = numberIn(text);
      if (!options.width || !letterWidthFits(*options.width)) {
        failUsage("--width takes 8, 16 or 32, not " + quoted(text));
      }
    } else {
      failUsage("unknown option " + quoted(argument));
    }
  }

  const std::string_view usage = options.job == Job::makePfn ? "SHEET OUT.PFN"
                                 : options.job == Job::sheet ? "--sheet FONT [OUT]"
                                                             : "--psf FONT OUT.psf";
  if (files.empty()) failUsage("no font named: " + std::string(usage));
  if (files.size() == 1 && options.job != Job::sheet) {
    failUsage("no file to write named: " + std::string(usage));
  }
  if (files.size() > 2) {
    failUsage(quoted(files[2]) + " is one file too many: " + std::string(usage));
  }
  options.input = std::string(files[0]);
  if (files.size() == 2) options.output = std::string(files[1]);
  if (options.job == Job::makePfn && (options.width || options.kind)) {
    failUsage(options.width ? "--width goes with --sheet or --psf"
                            : "--pfn and --cpf go with --sheet or --psf");
  }
  return options;
}

std::string_view usageText() {
  return "Usage: korvane-pfn SHEET OUT.PFN\n"
         "  or:  korvane-pfn [--first N] FONT.psf OUT.PFN\n"
         "  or:  korvane-pfn --sheet [OPTION]... FONT [OUT]\n"
         "  or:  korvane-pfn --psf [OPTION]... FONT OUT.psf\n"
         "Make a PFN font from an editable sheet or a PSF console font (gzip or not),\n"
         "and write a PFN, CPF or PSF font back out as a sheet, or a CPF or PFN font as\n"
         "a PSF2 console font.\n"
         "\n"
         "  --sheet           write FONT as a sheet, to standard output without OUT\n"
         "  --psf             write FONT as a PSF2 font of 256 glyphs (512 for more\n"
         "                    letters), without the empty letter korvane adds, the\n"
         "                    glyphs after its letters empty\n"
         "  --first N         a PSF font's 256 glyphs from glyph N on (0 by default)\n"
         "  --width W         a PFN or CPF letter's rows W pixels wide: 8 (the default),\n"
         "                    16 or 32, in the sheet or the PSF font\n"
         "  --pfn, --cpf      read FONT as that layout, whatever its name or content\n"
         "  --help            show this help and end\n"
         "  --version         show the version and end\n"
         "\n"
         "In a sheet's rows '#' is a set pixel and '.' a clear one. A file named '-' is\n"
         "standard input or standard output. A file written is written whole beside its\n"
         "place and then moved there.\n"
         "Exit status: 0 on success, 1 when anything went wrong or was left out.\n";
}

}  // namespace korvane::pfn
