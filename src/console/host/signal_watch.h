#pragma once

#include <csignal>

namespace korvane {

// The signals the program takes as events while it waits for input, and the waiting itself.
//
// SIGTERM and SIGHUP end the run (the end hooks run and the terminal is set back); SIGINT is
// Ctrl+Break while a prompt waits and means nothing elsewhere. The handlers only set a flag and
// write a byte to a pipe of their own, so that a wait that has begun wakes up, and one that
// begins after the signal returns at once. A signal that the program was started with ignored
// (nohup, a background job) stays ignored.
//
// One watch lives for the whole run; the handlers reach only the flags and the pipe's writing
// end, which are state of its source file.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // The process was told to stop, or its terminal hung up. It stays so.
  bool hangUp() const;

  // Whether SIGINT came since the last call, which clears it.
  bool takeInterrupt();

  enum class Wake { ready, timedOut, signalled };

  // Waits until `fd` has something to read (or fails), a signal comes, or `timeoutMs` passes
  // (-1: no limit). A negative fd waits for a signal or the time only. An interrupt is not
  // taken by the wait: it stays for takeInterrupt().
  Wake wait(int fd, int timeoutMs);

 private:
  static constexpr int watchedCount = 3;
  void drainWakePipe();

  int wakeRead_ = -1;
  struct sigaction formerActions_[watchedCount] = {};
  bool installed_[watchedCount] = {};
};

}  // namespace korvane
