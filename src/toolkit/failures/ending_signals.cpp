#include "toolkit/failures/ending_signals.h"

namespace korvane::toolkit {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

}  // namespace

void HeldEndingSignals::hold() {
  if (unblocked_) return;
  sigset_t current;
  sigprocmask(SIG_BLOCK, nullptr, &current);
  sigemptyset(&held_);
  for (const int signal : endingSignals) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    if (sigismember(&current, signal) == 1) continue;
    sigaddset(&held_, signal);
  }
  sigset_t before;
  if (sigprocmask(SIG_BLOCK, &held_, &before) == 0) unblocked_ = before;
}

bool HeldEndingSignals::arrived() const {
  sigset_t pending;
  if (!unblocked_ || sigpending(&pending) != 0) return false;
  for (const int signal : endingSignals) {
    if (sigismember(&pending, signal) == 1 && sigismember(&held_, signal) == 1) return true;
  }
  return false;
}

void HeldEndingSignals::release() {
  if (unblocked_) sigprocmask(SIG_SETMASK, &*unblocked_, nullptr);
  unblocked_.reset();
}

}  // namespace korvane::toolkit
