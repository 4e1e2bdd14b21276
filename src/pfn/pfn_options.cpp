/*
 * Turns the arguments of korvane-pfn into a PfnOptions and holds the text of --help. The option
 * table ties an option to a small function that stores its value or raises a usage failure at
 * once, while the files named are gathered in a list. What depends on more than one argument, such
 * as how many files a job needs, is checked after the line is read, because options and files may
 * come in any order. Job::makePfn doubles as the state in which no job option has been seen.
 */
#include "pfn/pfn_options.h"

#include <filesystem>
#include <vector>

#include "pfn/pixel_font.h"
#include "toolkit/command_line/font_options.h"
#include "toolkit/command_line/option_table.h"
#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/layout/letter_placement.h"
#include "toolkit/korvane_fonts/font_kind.h"

namespace korvane::pfn {

using toolkit::failUsage;
using toolkit::forceKind;
using toolkit::numberIn;
using toolkit::printableText;
using toolkit::quoted;

namespace {

// Only one job may be asked for. Job::makePfn, the default, means that none has been yet, so the
// first job option is taken, the same one again changes nothing, and a different one fails: '--psf
// --psf' is accepted, '--psf --bdf' is refused.
void takeJob(PfnOptions& options, Job job) {
  if (options.job != Job::makePfn && options.job != job) {
    toolkit::failExcluding(jobOption(options.job), jobOption(job));
  }
  options.job = job;
}

void takeWidth(PfnOptions& options, std::string_view value) {
  options.width = numberIn(value);
  // Text that gives no number fails here just like a number that is no letter width, so the
  // options handed back hold either no width or a valid one.
  if (!options.width || !fonts::isLetterWidth(*options.width)) {
    failUsage("--width takes 8, 16 or 32, not " + quoted(value));
  }
}

// The header as a sheet writes it: its bytes in hexadecimal, blanks between them or not.
void takeHeader(PfnOptions& options, std::string_view value) {
  // An empty result means the text could not be read as bytes; a readable one must still have
  // exactly layout::headerLength of them. The options keep the raw bytes, not the text typed.
  std::optional<std::string> header = toolkit::bytesOfHexText(value);
  if (!header || header->size() != layout::headerLength) {
    failUsage("--header takes the header's " + std::to_string(layout::headerLength) +
              " bytes in hexadecimal, as a sheet writes them, not " + quoted(value));
  }
  options.header = std::move(*header);
}

using OptionRule = toolkit::OptionRule<PfnOptions>;

// clang-format off
constexpr auto optionRules = fonts::withLayoutRows<PfnOptions, &PfnOptions::layout>(std::to_array<OptionRule>({
    {"--help",    "-h", false, [](PfnOptions& o, std::string_view) { o.help = true; }, true},
    {"--version", "",   false, [](PfnOptions& o, std::string_view) { o.version = true; }, true},
    {"--sheet",   "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::sheet); }},
    {"--psf",     "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::psf); }},
    {"--bdf",     "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::bdf); }},
    {"--hex",     "",   false, [](PfnOptions& o, std::string_view) { takeJob(o, Job::hex); }},
    {"--pfn",     "",   false, [](PfnOptions& o, std::string_view) { forceKind(o.kind, FontKind::pfn); }},
    {"--cpf",     "",   false, [](PfnOptions& o, std::string_view) { forceKind(o.kind, FontKind::cpf); }},
    {"--width",   "",   true,  takeWidth},
    {"--header",  "",   true,  takeHeader},
}));
// clang-format on

// The name of the file to write for `input` in the current folder: its name without folder,
// ".gz" (in any case, as a kind is told) and extension, with the job's own.
std::string outputNamed(std::string_view input, Job job) {
  // Only the first of several merged fonts gives the name; without a '+' find returns npos and
  // substr keeps the whole input. For --bdf, 'fonts/a.psf.gz+b.hex' becomes 'fonts/a.psf.gz', then
  // 'a.psf.gz', 'a.psf', 'a' and at last 'a.bdf'.
  std::filesystem::path name = std::filesystem::path(input.substr(0, input.find('+'))).filename();
  if (toolkit::extensionOf(name.string()) == "gz") name = name.stem();
  name = name.stem();
  // Nothing is left of an input such as 'fonts/', and '-' stands for standard input, so neither
  // can name a file.
  if (name.empty() || name == "-") name = "font";
  const bool fontOut = job == Job::psf || job == Job::bdf || job == Job::hex;
  // Appended a piece at a time: g++ 12 at -O3 warns falsely of an overlap in one expression.
  std::string out = name.string();
  out += fontOut ? "." : ".pfn";
  // substr(2) drops the two dashes, so the option's own word is the extension: '--hex' gives
  // 'hex'.
  if (fontOut) out += jobOption(job).substr(2);
  return out;
}

// The files named, as the job takes them: the input, then the output (--sheet's is optional).
void takeFiles(PfnOptions& options, const std::vector<std::string_view>& files) {
  // Job::makePfn has to be told apart first, as jobOption would answer '--psf' for it. For --bdf
  // the text reads '--bdf FONT OUT.bdf'.
  const std::string usage = options.job == Job::makePfn ? "SHEET OUT.PFN"
                            : options.job == Job::sheet
                                ? "--sheet FONT [OUT]"
                                : std::string(jobOption(options.job)) + " FONT OUT." +
                                      std::string(jobOption(options.job).substr(2));
  if (files.empty()) failUsage("no font named: " + std::string(usage));
  // One file is enough for --sheet alone, whose output then stays empty. For the other jobs the
  // message shows a complete command to copy: '--psf a.bdf' is answered with 'korvane-pfn --psf
  // a.bdf a.psf'.
  if (files.size() == 1 && options.job != Job::sheet) {
    const std::string job =
        options.job == Job::makePfn ? "" : std::string(jobOption(options.job)) + " ";
    failUsage("the file to write is missing: name it after the font, as in 'korvane-pfn " +
              std::string(job) + printableText(files[0]) + " " +
              outputNamed(files[0], options.job) + "'");
  }
  if (files.size() > 2) {
    failUsage(quoted(files[2]) + " is one file too many: " + std::string(usage));
  }
  // The views in files point to text the caller owns; the copies let the options outlive it.
  options.input = std::string(files[0]);
  if (files.size() == 2) options.output = std::string(files[1]);
}

}  // namespace

// The default covers Job::makePfn too, which has no option of its own, so callers that may hold it
// test for it before they ask.
std::string_view jobOption(Job job) {
  switch (job) {
    case Job::sheet: return "--sheet";
    case Job::bdf: return "--bdf";
    case Job::hex: return "--hex";
    default: return "--psf";
  }
}

PfnOptions parsePfnOptions(std::span<const std::string_view> arguments) {
  PfnOptions options;
  std::vector<std::string_view> files;
  toolkit::readCommandLine<PfnOptions>(arguments, optionRules, options,
                                       [&files](std::string_view file) { files.push_back(file); });
  // --help and --version need no files, so they leave before the checks below, which would refuse
  // a line that names none.
  if (options.help || options.version) return options;
  takeFiles(options, files);
  toolkit::needOneLayoutOrder(options.layout.first.has_value(),
                              options.layout.codePage.has_value());
  // Tested only now, since --cpf may stand before the job option it goes with: '--cpf --sheet
  // FONT' is accepted.
  if (options.job == Job::makePfn && options.kind) {
    failUsage("--pfn and --cpf go with --sheet, --psf, --bdf or --hex");
  }
  return options;
}

namespace {

// The text of --help, on both sides of the grid options' words both tools print alike.
constexpr std::string_view usageBeforeGrid =
    "Usage: korvane-pfn SHEET OUT.PFN\n"

    "  or:  korvane-pfn [--header HEX] [--per-row N] [--gap G] IMAGE.png OUT.PFN\n"
    "  or:  korvane-pfn [OPTION]... FONT[+FONT]... OUT.PFN\n"
    "  or:  korvane-pfn --sheet [OPTION]... FONT[+FONT]... [OUT]\n"
    "  or:  korvane-pfn --psf [OPTION]... FONT[+FONT]... OUT.psf\n"
    "  or:  korvane-pfn --bdf [OPTION]... FONT[+FONT]... OUT.bdf\n"
    "  or:  korvane-pfn --hex [OPTION]... FONT[+FONT]... OUT.hex\n"
    "Make a PFN font from an editable sheet, a PNG image of its letters, or a font\n"
    "(PSF, BDF, PCF, OpenType bitmap or outline, hex; gzip or not), its letters the\n"
    "characters of a code page, and write any of these or a PFN or CPF font back\n"
    "out as a sheet, a PSF2 console font, a BDF font or a hex font. Fonts joined by\n"
    "'+' are merged: the first that has a character gives its glyph.\n"
    "\n"
    "  --sheet           write FONT as a sheet, to standard output without OUT\n"
    "  --psf             write FONT as a PSF2 font of 256 glyphs (512 for more\n"
    "                    letters), without the empty letter korvane adds, the\n"
    "                    glyphs after its letters empty, with a Unicode table\n"
    "                    where the letters' characters are known\n"
    "  --bdf             write FONT as a BDF font, by Unicode where the characters\n"
    "                    are known, else by the letters' codes\n"
    "  --hex             write FONT as a hex font, a line a character\n"
    "  --code-page NAME  letter N is the character of byte N in that code page, any\n"
    "                    name 'iconv -l' lists (CP437 by default for a bitmap font;\n"
    "                    a PFN's or CPF's letters have characters only by it)\n"
    "  --size WxH        a font's strike of that cell (the best fitting by default)\n"
    "  --first N         a font's 256 glyphs in its own order from glyph N on\n"
    "  --width W         letters W pixels a row: 8 (8 x 16, by default), 16 (16 x 8)\n"
    "                    or 32 (32 x 4); a PSF's own width, or the first that fits\n"
    "  --header HEX      an image's font's header, its 9 bytes in hexadecimal\n";

// Joined straight onto the grid options' words with nothing put between, so those words have to
// end their own last line.
constexpr std::string_view usageAfterGrid =
    "  --pixels N        an outline font rendered N pixels high (by default the\n"
    "                    largest at which every glyph fits the letter)\n"
    "  --outlines        render a font's outlines though it has bitmap strikes\n"
    "  --face N          the font N of a collection (.ttc, .otc), from 0\n"
    "  --look-alikes FILE  more characters that look the same, a line of U+XXXX each\n"
    "  --own-lines       an outline font's own line graphics, not ones drawn to join\n"
    "  --exact           the fonts' own glyphs only: no look-alike, composed accent\n"
    "                    or drawn line, byte 0x00 the font's U+0000\n"
    "  --pfn, --cpf      read FONT as that layout, whatever its name or content\n"
    "  --help            show this help and end\n"
    "  --version         show the version and end\n"
    "\n"
    "In a sheet's rows '#' is a set pixel and '.' a clear one. A file named '-' is\n"
    "standard input or standard output. A regular file written is replaced whole\n"
    "from a new file beside it; a device, a FIFO or standard output is written\n"
    "through.\n"
    "Exit status: 0 on success, 1 when anything went wrong or was left out; a\n"
    "wrong command line, 2, as for korvane-view.\n";

}  // namespace

// Joined once, at the first call, and kept until the program ends, so the returned view stays
// valid after the call.
std::string_view usageText() {
  static const std::string text = std::string(usageBeforeGrid) +
                                  std::string(fonts::gridOptionsHelp) + std::string(usageAfterGrid);
  return text;
}

}  // namespace korvane::pfn
