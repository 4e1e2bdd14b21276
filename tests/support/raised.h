#pragma once

#include <functional>
#include <optional>

#include "errors/program_end.h"
#include "errors/runtime_error.h"

namespace korvane::testing {

/// The run-time error that `action` raised, or none when it returned.
inline std::optional<RuntimeError> raisedError(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error;
  }
  return std::nullopt;
}

/// The number of the run-time error that `action` raised, or 0 when it returned.
inline int raisedNumber(const std::function<void()>& action) {
  const std::optional<RuntimeError> error = raisedError(action);
  return error ? error->errorNumber : 0;
}

/// The end of the program that `action` came to, or none when it returned.
inline std::optional<EndRequest> raisedEnd(const std::function<void()>& action) {
  try {
    action();
  } catch (EndRequest request) {
    return request;
  }
  return std::nullopt;
}

}  // namespace korvane::testing
