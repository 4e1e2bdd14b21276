#pragma once

#include <string>

namespace korvane::view {

/// A failure that ends the viewer (status 1, or 2 when comparing): the message goes to standard
/// error after the program's name. Only main takes it.
struct ViewFailure {
  std::string message;
  bool usage = false;  ///< a wrong command line: the message is followed by a pointer to --help
};

/// Raises a ViewFailure; a usage one for a wrong command line. Never returns.
[[noreturn]] inline void fail(std::string message) { throw ViewFailure{std::move(message)}; }
[[noreturn]] inline void failUsage(std::string message) {
  throw ViewFailure{std::move(message), true};
}

}  // namespace korvane::view
