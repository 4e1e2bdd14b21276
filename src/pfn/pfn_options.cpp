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

namespace {

// "8x16": a width and a height, each from 1 to 256 pixels.
std::optional<fonts::Size> sizeIn(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == text.npos) return std::nullopt;
  const std::optional<std::size_t> width = toolkit::numberInBase(text.substr(0, x), 10);
  const std::optional<std::size_t> height = toolkit::numberInBase(text.substr(x + 1), 10);
  if (!width || !height || *width == 0 || *height == 0 || *width > 256 || *height > 256) {
    return std::nullopt;
  }
  return fonts::Size{*width, *height};
}

}  // namespace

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
    const bool takesValue =
        option == "--first" || option == "--width" || option == "--code-page" || option == "--size";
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
    } else if (option == "--code-page") {
      options.codePage = std::string(value());
      if (options.codePage->empty()) failUsage("--code-page takes the name of a code page");
    } else if (option == "--size") {
      const std::string_view text = value();
      options.size = sizeIn(text);
      if (!options.size) {
        failUsage("--size takes a strike's cell as WIDTHxHEIGHT, such as 8x16, not " +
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
  if (options.job == Job::makePfn && options.kind) {
    failUsage("--pfn and --cpf go with --sheet or --psf");
  }
  return options;
}

std::string_view usageText() {
  return "Usage: korvane-pfn SHEET OUT.PFN\n"
         "  or:  korvane-pfn [OPTION]... FONT[+FONT]... OUT.PFN\n"
         "  or:  korvane-pfn --sheet [OPTION]... FONT[+FONT]... [OUT]\n"
         "  or:  korvane-pfn --psf [OPTION]... FONT[+FONT]... OUT.psf\n"
         "Make a PFN font from an editable sheet or a bitmap font (PSF, BDF, PCF,\n"
         "OpenType bitmap, hex; gzip or not), its letters the characters of a code page,\n"
         "and write any of these or a PFN or CPF font back out as a sheet or as a PSF2\n"
         "console font. Fonts joined by '+' are merged: the first that has a character\n"
         "gives its glyph.\n"
         "\n"
         "  --sheet           write FONT as a sheet, to standard output without OUT\n"
         "  --psf             write FONT as a PSF2 font of 256 glyphs (512 for more\n"
         "                    letters), without the empty letter korvane adds, the\n"
         "                    glyphs after its letters empty\n"
         "  --code-page NAME  letter N is the character of byte N in that code page, any\n"
         "                    name 'iconv -l' lists (CP437 by default)\n"
         "  --size WxH        a font's strike of that cell (the best fitting by default)\n"
         "  --first N         a font's 256 glyphs in its own order from glyph N on\n"
         "  --width W         letters W pixels a row: 8 (8 x 16, by default), 16 (16 x 8)\n"
         "                    or 32 (32 x 4); a PSF's own width, or the first that fits\n"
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
