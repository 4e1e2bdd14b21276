#pragma once

#include <optional>
#include <string_view>

namespace korvane::toolkit {

/// One argument of a tool's command line, told apart as every tool tells them.
struct CommandArgument {
  enum class Kind { file, endOfOptions, option };
  Kind kind = Kind::file;
  std::string_view option;                   ///< an option's name, before any "="
  std::optional<std::string_view> attached;  ///< a long option's value, after the "="
};

/// A file (every argument once the options have ended, one not beginning with "-", and "-"
/// alone), the "--" that ends the options, or an option, "--name=value" cut at its first "=".
CommandArgument commandArgumentOf(std::string_view argument, bool optionsEnded);

}  // namespace korvane::toolkit
