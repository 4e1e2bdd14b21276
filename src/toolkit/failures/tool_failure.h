#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace korvane::toolkit {

/// A failure that ends a tool: the message goes to standard error after the program's name.
/// Only main takes it.
struct ToolFailure {
  std::string message;
  bool usage = false;  ///< a wrong command line: the message is followed by a pointer to --help
};

/// Raises a ToolFailure; a usage one for a wrong command line. Never returns.
[[noreturn]] inline void fail(std::string message) { throw ToolFailure{std::move(message)}; }
[[noreturn]] inline void failUsage(std::string message) {
  throw ToolFailure{std::move(message), true};
}

/// Raises the usage failure of two options that one command line may not give together.
[[noreturn]] inline void failExcluding(std::string_view first, std::string_view second) {
  failUsage(std::string(first) + " and " + std::string(second) + " exclude each other");
}

}  // namespace korvane::toolkit
