#pragma once

#include <functional>
#include <string>

#include "toolkit/failures/tool_failure.h"

namespace korvane::testing {

/// The message of the ToolFailure that `action` raised, or "no failure" when it returned.
inline std::string toolFailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const toolkit::ToolFailure& failure) {
    return failure.message;
  }
  return "no failure";
}

}  // namespace korvane::testing
