#pragma once

#include <signal.h>

#include <optional>

namespace korvane::view {

/// The signals that end a tool held back while a drawing shades the terminal's cells, so that
/// one that comes ends the program only once the drawing has set the terminal's own colours
/// again. Only where `hold` asks it.
class HeldInterrupts {
 public:
  explicit HeldInterrupts(bool hold);
  /// Lets a signal that came take its course: it ends the program.
  ~HeldInterrupts() { release(); }
  HeldInterrupts(const HeldInterrupts&) = delete;
  HeldInterrupts& operator=(const HeldInterrupts&) = delete;

  /// Whether one of them came while held.
  bool arrived() const;
  void release();

 private:
  std::optional<sigset_t> unblocked_;  // the signal mask before, while they are held
  sigset_t held_{};
};

}  // namespace korvane::view
