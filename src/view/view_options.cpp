#include "view/view_options.h"

#include <charconv>
#include <string>

#include "view/printable_text.h"
#include "view/view_failure.h"

namespace korvane::view {
namespace {

std::string quoted(std::string_view text) { return "'" + printableText(text) + "'"; }

// A whole number in decimal, or in hexadecimal after "0x"; nothing else, no sign.
std::optional<std::size_t> numberIn(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failed] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || failed != std::errc{} || stop != end) return std::nullopt;
  return value;
}

class Arguments {
 public:
  explicit Arguments(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  bool done() const { return next_ == arguments_.size(); }
  std::string_view take() { return arguments_[next_++]; }

  // The value of `option`: what followed "=" in the same argument, or the next argument.
  std::string_view valueOf(std::string_view option, std::optional<std::string_view> attached) {
    if (attached) return *attached;
    if (done()) failUsage("option " + quoted(option) + " needs a value");
    return take();
  }

 private:
  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
};

}  // namespace

ViewOptions parseViewOptions(std::span<const std::string_view> arguments) {
  ViewOptions options;
  bool haveFile = false;
  bool scaleGiven = false;
  bool optionsEnded = false;
  Arguments rest(arguments);
  auto takeFile = [&](std::string_view name) {
    if (haveFile) failUsage("one font file at a time: " + quoted(name) + " is one too many");
    options.file = std::string(name);
    haveFile = true;
  };
  auto takeKind = [&](FontKind kind) {
    if (options.kind && *options.kind != kind) failUsage("--pfn and --cpf exclude each other");
    options.kind = kind;
  };

  while (!rest.done()) {
    const std::string_view argument = rest.take();
    if (optionsEnded || !argument.starts_with("-") || argument == "-") {
      takeFile(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    std::string_view option = argument;
    std::optional<std::string_view> attached;
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != argument.npos) {
      option = argument.substr(0, equals);
      attached = argument.substr(equals + 1);
    }
    const bool takesValue = option == "--letter" || option == "--png" || option == "--scale";
    if (attached && !takesValue) failUsage("option " + quoted(option) + " takes no value");

    if (option == "--help" || option == "-h") {
      options.help = true;
      return options;
    } else if (option == "--version") {
      options.version = true;
      return options;
    } else if (option == "--pfn") {
      takeKind(FontKind::pfn);
    } else if (option == "--cpf") {
      takeKind(FontKind::cpf);
    } else if (option == "--ascii") {
      options.ascii = true;
    } else if (option == "--letter") {
      const std::string_view value = rest.valueOf(option, attached);
      options.letter = numberIn(value);
      if (!options.letter) {
        failUsage("--letter takes a letter number, in decimal or as 0x and hexadecimal, not " +
                  quoted(value));
      }
    } else if (option == "--png") {
      const std::string_view value = rest.valueOf(option, attached);
      if (value.empty()) failUsage("--png needs the name of the image to write");
      options.png = std::string(value);
    } else if (option == "--scale") {
      const std::string_view value = rest.valueOf(option, attached);
      const auto scale = numberIn(value);
      if (!scale || *scale < 1 || *scale > largestScale) {
        failUsage("--scale takes a whole number from 1 to " + std::to_string(largestScale) +
                  ", not " + quoted(value));
      }
      options.scale = static_cast<int>(*scale);
      scaleGiven = true;
    } else {
      failUsage("unknown option " + quoted(argument));
    }
  }
  if (!haveFile) failUsage("no font file named");
  if (scaleGiven && options.png.empty()) failUsage("--scale is the scale of the --png image");
  return options;
}

std::string_view usageText() {
  return "Usage: korvane-view [OPTION]... FILE\n"
         "Draw every letter of a PFN or CPF font file.\n"
         "\n"
         "  --pfn, --cpf      read FILE as that layout, whatever its content\n"
         "  --ascii           draw with '#' and '.', one row of text per pixel row\n"
         "  --letter N        draw letter N alone, large (N decimal, or 0x and hexadecimal)\n"
         "  --png OUT.png     write the sheet as a PNG image instead of drawing it\n"
         "  --scale K         each pixel of the image K x K (1 to 16, 1 by default)\n"
         "  --help            show this help and end\n"
         "  --version         show the version and end\n"
         "\n"
         "Without --pfn or --cpf, a file whose every byte after the 9-byte header is a digit\n"
         "or '%' is read as PFN, any other as CPF.\n"
         "Exit status: 0 when every byte of FILE was drawn, 1 otherwise.\n";
}

}  // namespace korvane::view
