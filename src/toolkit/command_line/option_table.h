#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/command_line/command_argument.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

/// One option of a tool: its name, a short alias (or none), whether a value follows it, and what
/// it does to the tool's options. An option that `ends` the command line takes effect where it
/// stands, and what follows it is not read (--help, --version).
template <class Options>
struct OptionRule {
  std::string_view name;
  std::string_view alias;
  bool takesValue = false;
  void (*take)(Options& options, std::string_view value) = nullptr;
  bool ends = false;
};

/// The rule of an option in the table; null for an unknown one.
template <class Options>
const OptionRule<Options>* ruleFor(std::span<const OptionRule<Options>> rules,
                                   std::string_view option) {
  const auto rule = std::find_if(rules.begin(), rules.end(), [option](const auto& r) {
    return r.name == option || (!r.alias.empty() && r.alias == option);
  });
  return rule == rules.end() ? nullptr : &*rule;
}

/// Reads a command line by its table of options, as every tool reads one: options and files in
/// any order, "--" ending the options, a value as the next argument or after "=". Each file goes
/// to `takeFile` as it comes. An unknown option, a value where none goes, or a value missing
/// raises a usage ToolFailure.
template <class Options, class TakeFile>
void readCommandLine(std::span<const std::string_view> arguments,
                     std::span<const OptionRule<Options>> rules, Options& options,
                     TakeFile takeFile) {
  bool optionsEnded = false;
  for (std::size_t next = 0; next < arguments.size();) {
    const std::string_view argument = arguments[next++];
    const CommandArgument word = commandArgumentOf(argument, optionsEnded);
    if (word.kind == CommandArgument::Kind::file) {
      takeFile(argument);
      continue;
    }
    if (word.kind == CommandArgument::Kind::endOfOptions) {
      optionsEnded = true;
      continue;
    }
    const OptionRule<Options>* rule = ruleFor(rules, word.option);
    if (!rule) failUsage("unknown option " + quoted(argument));
    if (word.attached && !rule->takesValue) {
      failUsage("option " + quoted(word.option) + " takes no value");
    }
    std::string_view value;
    if (rule->takesValue) {
      if (!word.attached && next == arguments.size()) {
        failUsage("option " + quoted(word.option) + " needs a value");
      }
      value = word.attached ? *word.attached : arguments[next++];
    }
    rule->take(options, value);
    if (rule->ends) return;
  }
}

}  // namespace korvane::toolkit
