#pragma once

#include <string>
#include <utility>

namespace korvane::pfn {

/// A failure that ends korvane-pfn with status 1: the message goes to standard error after the
/// program's name. Only main takes it.
struct PfnFailure {
  std::string message;
  bool usage = false;  // a wrong command line: the message is followed by a pointer to --help
};

/// Raise a PfnFailure. Never return.
[[noreturn]] inline void fail(std::string message) { throw PfnFailure{std::move(message)}; }
[[noreturn]] inline void failUsage(std::string message) {
  throw PfnFailure{std::move(message), true};
}

}  // namespace korvane::pfn
