#include "toolkit/files/ending_signals.h"

namespace korvane::toolkit {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

}  // namespace

sigset_t endingSignalsToHold() {
  sigset_t current;
  sigprocmask(SIG_BLOCK, nullptr, &current);
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : endingSignals) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    if (sigismember(&current, signal) == 1) continue;
    sigaddset(&signals, signal);
  }
  return signals;
}

bool endingSignalCame(const sigset_t& held) {
  sigset_t pending;
  if (sigpending(&pending) != 0) return false;
  for (const int signal : endingSignals) {
    if (sigismember(&pending, signal) == 1 && sigismember(&held, signal) == 1) return true;
  }
  return false;
}

}  // namespace korvane::toolkit
