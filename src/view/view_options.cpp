/*
 * Turns the program's arguments into a ViewOptions and supplies the text of --help.
 * parseViewOptions sends the arguments through a table whose rows pair an option's names with a
 * small handler, which checks one value and stores it, while plain arguments are gathered as font
 * files. Handlers and checks alike report a wrong command line through failUsage and go on as if
 * it never returns. Rules between options are tested only once everything is read, so they hold in
 * whatever order the options were typed. The grid options' rows and help words come from the
 * shared toolkit and are joined to this program's own.
 */
#include "view/view_options.h"

#include <algorithm>
#include <string>

#include "toolkit/command_line/font_options.h"
#include "toolkit/command_line/option_table.h"
#include "toolkit/command_line/whole_number.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"
#include "toolkit/fonts/face/character_text.h"
#include "toolkit/fonts/layout/unicode_data.h"
#include "view/drawing/character_label.h"
#include "view/drawing/terminal_width.h"

namespace korvane::view {

using toolkit::failUsage;
using toolkit::FontKind;
using toolkit::forceKind;
using toolkit::numberIn;
using toolkit::quoted;

namespace {

// A character typed decomposed (e and a combining accent) is taken as the one it composes.
void takeLetters(ViewOptions& options, std::string_view typed) {
  const std::string composed = fonts::composedText(typed);
  // A view into composed, which therefore has to live as long as value is used. Everything below,
  // the message included, sees the composed form and not the bytes as typed.
  const std::string_view value = composed;
  // A later --letter replaces an earlier one: each way out that succeeds sets either
  // letterCharacter or letters and clears the other. lastCharacter is set only together with
  // letterCharacter.
  options.lastCharacter.reset();
  // The whole value is tried as one character before a dash or a number is looked for, so whatever
  // characterNamed accepts never reaches those readings.
  if (const std::optional<char32_t> character = characterNamed(value)) {
    options.letterCharacter = character;
    options.letters.reset();
    return;
  }
  options.letterCharacter.reset();
  const auto dash = value.find('-');
  // A range of characters, A-Z or U+0410-U+042F, as a range of codes is taken.
  if (dash != value.npos) {
    const std::optional<char32_t> from = characterNamed(value.substr(0, dash));
    const std::optional<char32_t> to = characterNamed(value.substr(dash + 1));
    // For A-Z the dash is at 1, from is A and to is Z. A reversed pair such as Z-A, or an end that
    // names no character, is not refused here but falls through to the reading as numbers.
    if (from && to && *from <= *to) {
      options.letterCharacter = from;
      options.lastCharacter = to;
      options.letters.reset();
      return;
    }
  }
  // Without a dash, substr(0, npos) is the whole value and last copies first, so a single number N
  // becomes the range N to N. With 3-9 the ends are 3 and 9; 9-3 is refused because last is below
  // first.
  const auto first = numberIn(value.substr(0, dash));
  const auto last = dash == value.npos ? first : numberIn(value.substr(dash + 1));
  if (!first || !last || *last < *first) {
    failUsage(
        "--letter takes a letter number or a range N-M, each in decimal or as 0x and "
        "hexadecimal, or a character or a range of them, each as itself or as U+XXXX, not " +
        quoted(value));
  }
  options.letters = LetterRange{*first, *last};
}

void takeScale(ViewOptions& options, std::string_view value) {
  const auto scale = numberIn(value);
  // An empty scale has to be tested before it is dereferenced. The range check also keeps the cast
  // to int below from losing anything.
  if (!scale || *scale < 1 || *scale > largestScale) {
    failUsage("--scale takes a whole number from 1 to " + std::to_string(largestScale) + ", not " +
              quoted(value));
  }
  options.scale = static_cast<int>(*scale);
  // Tells a typed --scale 3 from the default of 3, which the value alone cannot.
  options.scaleGiven = true;
}

void takeColumns(ViewOptions& options, std::string_view value) {
  const auto width = numberIn(value);
  if (!width || *width < 1) failUsage("--columns takes a number of columns, not " + quoted(value));
  options.width = width;
}

void takeText(ViewOptions& options, std::string_view value) {
  // The loop has no step of its own: nextUtf8 moves at past each character it reads. An empty text
  // passes and still counts as given, since options.text then holds a value.
  for (std::size_t at = 0; at < value.size();) {
    if (!fonts::nextUtf8(value, at)) {
      failUsage("--text takes text in UTF-8, not " + quoted(value));
    }
  }
  options.text = fonts::composedText(value);
}

void takeColor(ViewOptions& options, std::string_view value) {
  // An empty value is read as always, so --color without a WHEN turns shading on.
  const std::optional<ColorWhen> when = colorWhenNamed(value.empty() ? "always" : value);
  if (!when) failUsage("--color takes always, never or auto, not " + quoted(value));
  options.color = *when;
}

using OptionRule = toolkit::OptionRule<ViewOptions>;

// clang-format off
constexpr auto optionRules = fonts::withLayoutRows<ViewOptions, &ViewOptions::layout>(std::to_array<OptionRule>({
    {"--help",    "-h", false, [](ViewOptions& o, std::string_view) { o.help = true; }, true},
    {"--version", "",   false, [](ViewOptions& o, std::string_view) { o.version = true; }, true},
    {"--pfn",     "",   false, [](ViewOptions& o, std::string_view) { forceKind(o.kind, FontKind::pfn); }},
    {"--cpf",     "",   false, [](ViewOptions& o, std::string_view) { forceKind(o.kind, FontKind::cpf); }},
    {"--ascii",   "",   false, [](ViewOptions& o, std::string_view) { o.ascii = true; }},
    {"--letter",  "",   true,  takeLetters},
    {"--png",     "",   true,  [](ViewOptions& o, std::string_view v) {
       // An empty name has to be refused here, because parseViewOptions takes an empty png to mean
       // that no image was asked for.
       if (v.empty()) failUsage("--png needs the name of the image to write");
       o.png = std::string(v); }, false, toolkit::OptionValue::file, "the image's name"},
    {"--scale",   "",   true,  takeScale},
    // The columns the drawing fills; --width, its older name, is still taken.
    {"--columns", "--width", true, takeColumns},
    {"--color",   "--colour", true, takeColor, false, toolkit::OptionValue::attachedOnly},
    {"--text",    "",   true,  takeText},
}));
// clang-format on

}  // namespace

ViewOptions parseViewOptions(std::span<const std::string_view> arguments) {
  ViewOptions options;
  toolkit::readCommandLine<ViewOptions>(
      arguments, optionRules, options, [&options](std::string_view file) {
        // The count is tested before the name is added, so two files pass and the third is the one
        // named in the message.
        if (options.files.size() == 2) {
          failUsage("two font files at the most: " + quoted(file) + " is one too many");
        }
        options.files.emplace_back(file);
      });
  // Help and version leave before the checks below, so neither needs a font file.
  if (options.help || options.version) return options;
  if (options.files.empty()) failUsage("no font file given");
  toolkit::needOneLayoutOrder(options.layout.first.has_value(),
                              options.layout.codePage.has_value());
  if (options.scaleGiven && options.png.empty()) {
    failUsage("--scale is the scale of the --png image");
  }
  // --letter may have filled either letters or letterCharacter, so both are tested; lastCharacter
  // is never set without letterCharacter.
  if (options.files.size() == 2 &&
      (!options.png.empty() || options.letters || options.letterCharacter || options.text)) {
    failUsage("--png, --letter and --text draw one font; a comparison of two takes none");
  }
  if (options.text && (options.letters || options.letterCharacter)) {
    toolkit::failExcluding("--letter", "--text");
  }
  return options;
}

namespace {

// The text of --help, on both sides of the grid options' words both tools print alike.
constexpr std::string_view usageBeforeGrid =
    "Usage: korvane-view [OPTION]... FILE\n"
    "  or:  korvane-view [OPTION]... FILE-A FILE-B\n"
    "Draw every letter of a font file, or compare two font files: PFN, CPF, a\n"
    "korvane-pfn sheet, or a font (PSF, BDF, PCF, OpenType bitmap or outline, hex),\n"
    "which is drawn as the PFN that korvane-pfn makes of it.\n"
    "\n"
    "  --pfn, --cpf      read the files as that layout, whatever the name or content\n"
    "  --ascii           draw with '#' and '.', one row of text per pixel row\n"
    "  --letter N[-M]    draw letter N (to M) alone, large; decimal, or 0x and hex\n"
    "  --letter C[-D]    draw the letter of the character C (é, or U+00E9) alone,\n"
    "                    or those of the characters C to D (A-Z)\n"
    "  --text TEXT       draw TEXT in the font's letters, by its code page\n";

// The 1 to 16 and the default of 3 are written out here, apart from largestScale and defaultScale,
// so a change to either constant needs a change to this text too.
constexpr std::string_view usageAfterGrid =
    "  --code-page NAME  the code page the letters stand for (iconv's names);\n"
    "                    a font read by Unicode is laid out by it, CP437 if none\n"
    "  --size WxH        a bitmap font's strike of that cell, as korvane-pfn takes\n"
    "  --first N         a bitmap font's glyphs in its own order from glyph N on\n"
    "  --pixels N, --outlines, --face N, --look-alikes FILE, --own-lines, --exact\n"
    "                    render and fill a font's letters as korvane-pfn does\n"
    "  --columns N       fit the drawing to N columns, down to one letter a row\n"
    "                    (else COLUMNS, the terminal's width, or 80)\n"
    "  --color[=WHEN]    shade each letter's cell: always, never, or auto (the\n"
    "                    default: on a terminal, unless NO_COLOR is set)\n"
    "  --png OUT.png     write the sheet as a PNG image instead of drawing it\n"
    "  --scale K         each pixel of the image K x K (1 to 16, 3 by default)\n"
    "  --help            show this help and end\n"
    "  --version         show the version and end\n"
    "\n"
    "The kind is told by the content's mark (PSF, gzip, sheet, BDF, PCF, OpenType),\n"
    "else by the name's extension (.pfn, .cpf, .psf, .bdf, .hex, ...), else by the\n"
    "content: a hex glyph; PFN when most bytes after the 9-byte header are '0' and\n"
    "'1'; else CPF. --pfn and --cpf force the layout. A PFN is read as\n"
    "korvane reads it: at most 256 letters, a short last one padded with zero bytes.\n"
    "\n"
    "With two files, A and B: a PFN and a CPF are the same when the CPF is byte for\n"
    "byte what korvane writes from the PFN into an empty file; two of a kind, when\n"
    "they hold the same letters and the same bytes after the last whole letter.\n"
    "\n"
    "Exit status: drawing, 0 when every byte was drawn, 1 otherwise; comparing, 0\n"
    "when the same, 1 when they differ, 2 on trouble; a wrong command line, 2, as\n"
    "for korvane-pfn.\n";

}  // namespace

std::string_view usageText() {
  // Joined once, on the first call, and kept as a static because the caller gets only a view: a
  // local string would be gone by the time it is read.
  static const std::string text = std::string(usageBeforeGrid) +
                                  std::string(fonts::gridOptionsHelp) + std::string(usageAfterGrid);
  return text;
}

}  // namespace korvane::view
