#pragma once

#include <signal.h>

#include <optional>

namespace korvane::toolkit {

/// The signals that end a tool (the interrupts from the terminal and from other processes,
/// SIGINT, SIGTERM, SIGHUP and SIGQUIT, and a write to a closed pipe, SIGPIPE), held back while
/// the tool finishes what must not be left half done, and taken after: released, one that came
/// ends the tool. Those it was started to ignore are not held (an ignored signal that is held
/// back may stay pending, as on Linux, and would then pass for one that came), nor those that
/// whoever started it holds back already.
class HeldEndingSignals {
 public:
  /// Holds nothing until hold().
  HeldEndingSignals() = default;
  ~HeldEndingSignals() { release(); }
  HeldEndingSignals(const HeldEndingSignals&) = delete;
  HeldEndingSignals& operator=(const HeldEndingSignals&) = delete;

  void hold();
  /// Whether one of them came while held.
  bool arrived() const;
  /// Lets a signal that came take its course.
  void release();

 private:
  std::optional<sigset_t> unblocked_;  // the signal mask before, while they are held
  sigset_t held_{};
};

}  // namespace korvane::toolkit
