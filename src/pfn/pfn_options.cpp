#include "pfn/pfn_options.h"

#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/option_table.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"
#include "toolkit/whole_number.h"

namespace korvane::pfn {

using toolkit::failUsage;
using toolkit::forceKind;
using toolkit::numberIn;
using toolkit::quoted;

namespace {

std::string_view jobOption(Job job) { return job == Job::sheet ? "--sheet" : "--psf"; }

void takeJob(PfnOptions& options, Job job) {
  if (options.job != Job::makePfn && options.job != job) {
    failUsage(std::string(jobOption(options.job)) + " and " + std::string(jobOption(job)) +
              " exclude each other");
  }
  options.job = job;
}

void takeFirst(PfnOptions& options, std::string_view value) {
  options.first = numberIn(value);
  if (!options.first) {
    failUsage("--first takes a glyph number, in decimal or as 0x and hexadecimal, not " +
              quoted(value));
  }
}

void takeWidth(PfnOptions& options, std::string_view value) {
  options.width = numberIn(value);
  if (!options.width || !letterWidthFits(*options.width)) {
    failUsage("--width takes 8, 16 or 32, not " + quoted(value));
  }
}

using OptionRule = toolkit::OptionRule<PfnOptions>;

// clang-format off
constexpr OptionRule optionRules[] = {
    {"--help",    "-h", false, [](PfnOptions& o, std::string_view) { o.help = true; }, true},
    {"--version", "",   false, [](PfnOptions& o, std::string_view) { o.version = true; }, true},
    {"--sheet",   "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::sheet); }},
    {"--psf",     "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::psf); }},
    {"--pfn",     "",   false, [](PfnOptions& o, std::string_view) { forceKind(o.kind, FontKind::pfn); }},
    {"--cpf",     "",   false, [](PfnOptions& o, std::string_view) { forceKind(o.kind, FontKind::cpf); }},
    {"--first",   "",   true,  takeFirst},
    {"--width",   "",   true,  takeWidth},
};
// clang-format on

// The files named, as the job takes them: the input, then the output (--sheet's is optional).
void takeFiles(PfnOptions& options, const std::vector<std::string_view>& files) {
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
}

}  // namespace

PfnOptions parsePfnOptions(std::span<const std::string_view> arguments) {
  PfnOptions options;
  std::vector<std::string_view> files;
  toolkit::readCommandLine<PfnOptions>(arguments, optionRules, options,
                                       [&files](std::string_view file) { files.push_back(file); });
  if (options.help || options.version) return options;
  takeFiles(options, files);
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
         "standard input or standard output. A regular file written is replaced whole\n"
         "from a new file beside it; a device, a FIFO or standard output is written\n"
         "through.\n"
         "Exit status: 0 on success, 1 when anything went wrong or was left out.\n";
}

}  // namespace korvane::pfn
