#include "view/view_options.h"

#include <algorithm>
#include <string>

#include "toolkit/command_argument.h"
#include "toolkit/printable_text.h"
#include "toolkit/tool_failure.h"
#include "toolkit/whole_number.h"

namespace korvane::view {

using toolkit::CommandArgument;
using toolkit::commandArgumentOf;
using toolkit::failUsage;
using toolkit::FontKind;
using toolkit::numberIn;
using toolkit::quoted;

namespace {

void takeKind(ViewOptions& options, FontKind kind) {
  if (options.kind && *options.kind != kind) failUsage("--pfn and --cpf exclude each other");
  options.kind = kind;
}

void takeLetters(ViewOptions& options, std::string_view value) {
  const auto dash = value.find('-');
  const auto first = numberIn(value.substr(0, dash));
  const auto last = dash == value.npos ? first : numberIn(value.substr(dash + 1));
  if (!first || !last || *last < *first) {
    failUsage(
        "--letter takes a letter number or a range N-M, each in decimal or as 0x and "
        "hexadecimal, not " +
        quoted(value));
  }
  options.letters = LetterRange{*first, *last};
}

void takeScale(ViewOptions& options, std::string_view value) {
  const auto scale = numberIn(value);
  if (!scale || *scale < 1 || *scale > largestScale) {
    failUsage("--scale takes a whole number from 1 to " + std::to_string(largestScale) + ", not " +
              quoted(value));
  }
  options.scale = static_cast<int>(*scale);
  options.scaleGiven = true;
}

void takeWidth(ViewOptions& options, std::string_view value) {
  const auto width = numberIn(value);
  if (!width || *width < 1) failUsage("--width takes a number of columns, not " + quoted(value));
  options.width = width;
}

struct OptionRule {
  std::string_view name;
  std::string_view alias;  // a short name, or none
  bool takesValue;
  void (*take)(ViewOptions& options, std::string_view value);
};

// clang-format off
constexpr OptionRule optionRules[] = {
    {"--help",    "-h", false, [](ViewOptions& o, std::string_view) { o.help = true; }},
    {"--version", "",   false, [](ViewOptions& o, std::string_view) { o.version = true; }},
    {"--pfn",     "",   false, [](ViewOptions& o, std::string_view) { takeKind(o, FontKind::pfn); }},
    {"--cpf",     "",   false, [](ViewOptions& o, std::string_view) { takeKind(o, FontKind::cpf); }},
    {"--ascii",   "",   false, [](ViewOptions& o, std::string_view) { o.ascii = true; }},
    {"--letter",  "",   true,  takeLetters},
    {"--png",     "",   true,  [](ViewOptions& o, std::string_view v) {
       if (v.empty()) failUsage("--png needs the name of the image to write");
       o.png = std::string(v); }},
    {"--scale",   "",   true,  takeScale},
    {"--width",   "",   true,  takeWidth},
};
// clang-format on

const OptionRule* ruleFor(std::string_view option) {
  const auto* rule =
      std::find_if(std::begin(optionRules), std::end(optionRules), [option](const OptionRule& r) {
        return r.name == option || (!r.alias.empty() && r.alias == option);
      });
  return rule == std::end(optionRules) ? nullptr : rule;
}

}  // namespace

ViewOptions parseViewOptions(std::span<const std::string_view> arguments) {
  // Options and files come in any order; "--" ends the options; a value is the next argument
  // or follows "="; --help and --version take effect where they stand.
  ViewOptions options;
  bool optionsEnded = false;
  for (std::size_t next = 0; next < arguments.size();) {
    const std::string_view argument = arguments[next++];
    const CommandArgument word = commandArgumentOf(argument, optionsEnded);
    if (word.kind == CommandArgument::Kind::file) {
      if (options.files.size() == 2) {
        failUsage("two font files at the most: " + quoted(argument) + " is one too many");
      }
      options.files.emplace_back(argument);
      continue;
    }
    if (word.kind == CommandArgument::Kind::endOfOptions) {
      optionsEnded = true;
      continue;
    }
    const std::string_view option = word.option;
    const std::optional<std::string_view> attached = word.attached;
    const OptionRule* rule = ruleFor(option);
    if (!rule) failUsage("unknown option " + quoted(argument));
    if (attached && !rule->takesValue) failUsage("option " + quoted(option) + " takes no value");
    std::string_view value;
    if (rule->takesValue) {
      if (!attached && next == arguments.size()) {
        failUsage("option " + quoted(option) + " needs a value");
      }
      value = attached ? *attached : arguments[next++];
    }
    rule->take(options, value);
    if (options.help || options.version) return options;
  }
  if (options.files.empty()) failUsage("no font file given");
  if (options.scaleGiven && options.png.empty()) {
    failUsage("--scale is the scale of the --png image");
  }
  if (options.files.size() == 2 && (!options.png.empty() || options.letters)) {
    failUsage("--png and --letter draw one font; a comparison of two takes neither");
  }
  return options;
}

std::string_view usageText() {
  return "Usage: korvane-view [OPTION]... FILE\n"
         "  or:  korvane-view [OPTION]... FILE-A FILE-B\n"
         "Draw every letter of a PFN or CPF font file, or compare two font files.\n"
         "\n"
         "  --pfn, --cpf      read the files as that layout, whatever the name or content\n"
         "  --ascii           draw with '#' and '.', one row of text per pixel row\n"
         "  --letter N[-M]    draw letter N (to M) alone, large; decimal, or 0x and hex\n"
         "  --width N         fill N columns (else COLUMNS, the terminal's, or 80)\n"
         "  --png OUT.png     write the sheet as a PNG image instead of drawing it\n"
         "  --scale K         each pixel of the image K x K (1 to 16, 1 by default)\n"
         "  --help            show this help and end\n"
         "  --version         show the version and end\n"
         "\n"
         "A name ending in .pfn or .cpf (any case) tells the layout; else the content:\n"
         "PFN when most bytes after the 9-byte header are '0' and '1'. A PFN is read as\n"
         "korvane reads it: at most 256 letters, a short last one padded with zero bytes.\n"
         "\n"
         "With two files, A and B: a PFN and a CPF are the same when the CPF is byte for\n"
         "byte what korvane writes from the PFN into an empty file; two of a kind, when\n"
         "they hold the same letters.\n"
         "\n"
         "Exit status: drawing, 0 when every byte was drawn, 1 otherwise; comparing, 0\n"
         "when the same, 1 when they differ, 2 on trouble; a wrong command line, 2.\n";
}

}  // namespace korvane::view
