/*
 * Sorts an argument into file, end mark or option by its first characters. The views in the result
 * point into the argument's text, which must outlive them.
 */
#include "toolkit/command_line/command_argument.h"

namespace korvane::toolkit {

CommandArgument commandArgumentOf(std::string_view argument, bool optionsEnded) {
  using Kind = CommandArgument::Kind;
  if (optionsEnded || !argument.starts_with("-") || argument == "-") return {Kind::file, {}, {}};
  if (argument == "--") return {Kind::endOfOptions, {}, {}};
  // Only a long option is cut: "--size=8x16" gives "--size" and "8x16", and "--size=" an empty
  // value, but "-s=8" stays whole as the name.
  if (const auto equals = argument.find('=');
      argument.starts_with("--") && equals != argument.npos) {
    return {Kind::option, argument.substr(0, equals), argument.substr(equals + 1)};
  }
  return {Kind::option, argument, std::nullopt};
}

}  // namespace korvane::toolkit
