#pragma once

#include <csignal>
#include <cstddef>

namespace korvane {

/// The signals the program takes as events while it waits for input, and the waiting itself;
/// one watch lives for the whole run. A signal ignored at the start (nohup) stays ignored.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  /// Starts watching SIGTSTP, SIGTTIN and SIGTTOU, for the time the terminal is held raw.
  void watchStops();

  /// SIGTERM, SIGQUIT or SIGHUP came: the run ends. It stays so.
  bool hangUp() const;

  /// Whether SIGINT (Ctrl+Break at a prompt) came since the last call, which clears it.
  bool takeInterrupt();

  /// Whether a stop signal came since the last call, which clears it.
  bool takeStop();

  /// Stops the process (SIGSTOP, which nothing can catch or discard); returns once it is
  /// continued.
  void stopProcess();

  enum class Wake { ready, timedOut, signalled };

  /// Waits until `fd` (none when negative) has something to read or fails, a signal comes, or
  /// `timeoutMs` passes (-1: no limit). It takes no signal: they stay for the take calls.
  Wake wait(int fd, int timeoutMs);

 private:
  static constexpr std::size_t watchedCount = 7;
  void watch(std::size_t index);
  void drainWakePipe();

  int wakeRead_ = -1;
  struct sigaction formerActions_[watchedCount] = {};
  bool installed_[watchedCount] = {};
};

}  // namespace korvane
