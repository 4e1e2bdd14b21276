/*
 * Throws the exception being handled once more to sort it by type, then prints its message to
 * standard error. It must be called from within a catch block, since without a current exception
 * the bare throw ends the process.
 */
#include "toolkit/failures/failure_report.h"

#include <cstdio>
#include <exception>
#include <new>

#include "toolkit/failures/tool_failure.h"

namespace korvane::toolkit {

void reportFailure(std::string_view program) noexcept {
  // A string_view need not end in a null character, so its length goes along for "%.*s".
  const int length = static_cast<int>(program.size());
  const char* name = program.data();
  try {
    throw;
  } catch (const ToolFailure& failure) {
    std::fprintf(stderr, "%.*s: %s\n", length, name, failure.message.c_str());
    if (failure.usage) {
      std::fprintf(stderr, "Try '%.*s --help' for more information.\n", length, name);
    }
  } catch (const std::bad_alloc&) {
    // This handler must stand before the one for std::exception, the base of bad_alloc, which
    // would otherwise take it.
    std::fprintf(stderr, "%.*s: out of memory\n", length, name);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%.*s: %s\n", length, name, error.what());
  } catch (...) {
    std::fprintf(stderr, "%.*s: an unexpected failure\n", length, name);
  }
}

}  // namespace korvane::toolkit
