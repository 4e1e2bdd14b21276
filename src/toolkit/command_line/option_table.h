#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/command_line/command_argument.h"
#include "toolkit/command_line/nearest_name.h"
#include "toolkit/failures/printable_text.h"
#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

/// What an option's value is, where a value follows it.
enum class OptionValue {
  /// Any next argument; its own rule answers for it.
  any,
  /// A next argument that looks like an option (begins with '-', and is not "-" alone) is
  /// refused: a name, which "--name=-x" gives all the same; `file` says "./-x" too.
  name,
  file,
  /// After "=" alone, the option alone taking the empty value (--color, --color=never).
  attachedOnly,
};

/// One option of a tool: its name, an alias (or none), whether a value follows it, and what it
/// does to the tool's options. An option that `ends` the command line takes effect where it
/// stands, and what follows it is not read (--help, --version). `valueWords` say what the value
/// is where it is refused ("the image's name").
template <class Options>
struct OptionRule {
  std::string_view name;
  std::string_view alias;
  bool takesValue = false;
  void (*take)(Options& options, std::string_view value) = nullptr;
  bool ends = false;
  OptionValue value = OptionValue::any;
  std::string_view valueWords = {};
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

/// "unknown option '--codepage'", and the option meant where one is near: "; did you mean
/// --code-page?".
template <class Options>
std::string unknownOption(std::span<const OptionRule<Options>> rules, std::string_view argument,
                          std::string_view option) {
  // An option near an alias is meant as the option's own name.
  std::vector<std::string_view> names;
  std::vector<std::string_view> meaning;
  for (const auto& rule : rules) {
    for (const std::string_view name : {rule.name, rule.alias}) {
      if (!name.starts_with("--")) continue;
      names.push_back(name);
      meaning.push_back(rule.name);
    }
  }
  std::string message = "unknown option " + quoted(argument);
  if (option.starts_with("--")) {
    if (const std::optional<std::string_view> meant = nearestName(option, names)) {
      const auto at = std::find(names.begin(), names.end(), *meant) - names.begin();
      message += ": did you mean " + std::string(meaning[static_cast<std::size_t>(at)]) + "?";
    }
  }
  return message;
}

/// Refuses a next argument that looks like an option as the value of an option that takes a
/// name or a file.
template <class Options>
void valueNotAnOption(const OptionRule<Options>& rule, std::string_view value) {
  if (rule.value != OptionValue::name && rule.value != OptionValue::file) return;
  if (!value.starts_with("-") || value == "-") return;
  std::string message = std::string(rule.name) + " takes " + std::string(rule.valueWords) + "; " +
                        quoted(value) + " looks like an option";
  if (rule.value == OptionValue::file) {
    message += ": write ./" + printableText(value) + " for a file of that name";
  }
  failUsage(message);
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
    if (!rule) failUsage(unknownOption(rules, argument, word.option));
    if (word.attached && !rule->takesValue) {
      failUsage("option " + quoted(word.option) + " takes no value");
    }
    std::string_view value;
    if (rule->takesValue && rule->value == OptionValue::attachedOnly) {
      value = word.attached.value_or(std::string_view());
    } else if (rule->takesValue) {
      if (!word.attached && next == arguments.size()) {
        failUsage("option " + quoted(word.option) + " needs a value");
      }
      if (!word.attached) valueNotAnOption(*rule, arguments[next]);
      value = word.attached ? *word.attached : arguments[next++];
    }
    rule->take(options, value);
    if (rule->ends) return;
  }
}

}  // namespace korvane::toolkit
