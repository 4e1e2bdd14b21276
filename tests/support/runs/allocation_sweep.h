#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane::testing {

// A whole run under the test-only failing allocator: how its requests for memory fail.
enum class AllocationFailure {
  one,        // the k-th request alone fails
  fromThere,  // the k-th request and every one after it fail
};

// The command prefix that starts a program under the failing allocator (its count written to
// `countFile` when one is given); empty when this build has no such allocator.
inline std::vector<std::string> failingAllocation(AllocationFailure failure, unsigned long k,
                                                  const std::string& countFile = {}) {
#ifdef KORVANE_FAILING_ALLOCATOR
  std::vector<std::string> prefix = {"env", std::string("LD_PRELOAD=") + KORVANE_FAILING_ALLOCATOR};
  if (k != 0) {
    prefix.push_back((failure == AllocationFailure::one ? "KORVANE_TEST_FAIL_ALLOCATION="
                                                        : "KORVANE_TEST_FAIL_ALLOCATIONS_FROM=") +
                     std::to_string(k));
  }
  if (!countFile.empty()) prefix.push_back("KORVANE_TEST_ALLOCATION_COUNT=" + countFile);
  return prefix;
#else
  (void)failure, (void)k, (void)countFile;
  return {};
#endif
}

// The one line that a run which ran out of memory before it could raise an error writes on
// standard error.
inline constexpr std::string_view lastResortLine = "korvane: out of memory\n";

// Whether `output` is what a run that ran out of memory may show, where `whole` is what the
// run shows with memory enough: all of it; or a beginning of it and then the report of error 7
// ("Out of memory"); or, with `lastResort` on standard error, a beginning of it only.
inline bool endsAsMemoryAllows(std::string_view output, std::string_view whole, bool lastResort) {
  if (lastResort) return whole.substr(0, output.size()) == output;
  if (output == whole) return true;
  constexpr std::string_view report = "\r\nOut of memory in module KORVANE  at address ";
  const std::size_t at = output.find(report);
  if (at == std::string_view::npos || whole.substr(0, at) != output.substr(0, at)) return false;
  std::string_view rest = output.substr(at + report.size());
  // SSSS:OOOO, the line end, and on the console the end prompt after it.
  if (rest.size() < 11 || rest[4] != ':' || rest.substr(9, 2) != "\r\n") return false;
  rest.remove_prefix(11);
  return rest.empty() || rest == "\r\nHit any key to return to system\r\n";
}

}  // namespace korvane::testing
