#include "toolkit/command_line/command_line_status.h"

#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

int failureStatus(int otherwise) noexcept {
  try {
    throw;
  } catch (const ToolFailure& failure) {
    return failure.usage ? wrongCommandLineStatus : otherwise;
  } catch (...) {
    return otherwise;
  }
}

}  // namespace korvane::toolkit
