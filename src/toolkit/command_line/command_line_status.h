#pragma once

namespace korvane::toolkit {

/// The exit status of a wrong command line, in both companion tools: 2, as grep, ls and cmp
/// give, apart from the 1 of a failure past it.
inline constexpr int wrongCommandLineStatus = 2;

/// The status of the failure being handled, in a catch block: wrongCommandLineStatus for a
/// usage failure, else `otherwise`.
int failureStatus(int otherwise) noexcept;

}  // namespace korvane::toolkit
