#pragma once

#include <csignal>
#include <cstddef>

namespace korvane {

// The signals the program takes as events while it waits for input, and the waiting itself.
//
// SIGTERM, SIGQUIT and SIGHUP end the run (the end hooks run and the terminal is set back);
// SIGINT is Ctrl+Break while a prompt waits and means nothing elsewhere. SIGTSTP, SIGTTIN and
// SIGTTOU, watched only while the program holds the terminal in raw mode, ask the program to
// stop, which it does where it waits for keys: with the terminal's modes set back first. The
// handlers only set a flag and write a byte to a pipe of their own, so that a wait that has
// begun wakes up, and one that begins after the signal returns at once. A signal that the
// program was started with ignored (nohup, a background job) stays ignored.
//
// One watch lives for the whole run; the handlers reach only the flags and the pipe's writing
// end, which are state of its source file.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Starts watching the stop signals.
  void watchStops();

  // The process was told to end, or its terminal hung up. It stays so.
  bool hangUp() const;

  // Whether SIGINT came since the last call, which clears it.
  bool takeInterrupt();

  // Whether a stop signal came since the last call, which clears it.
  bool takeStop();

  // Stops the process (SIGSTOP, which nothing can catch or discard); returns once it is
  // continued.
  void stopProcess();

  enum class Wake { ready, timedOut, signalled };

  // Waits until `fd` has something to read (or fails), a signal comes, or `timeoutMs` passes
  // (-1: no limit). A negative fd waits for a signal or the time only. An interrupt or a stop is
  // not taken by the wait: it stays for takeInterrupt() or takeStop().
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
