#include "view/drawing/held_interrupts.h"

namespace korvane::view {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

HeldInterrupts::HeldInterrupts(bool hold) {
  if (!hold) return;
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : endingSignals) sigaddset(&signals, signal);
  sigset_t before;
  if (sigprocmask(SIG_BLOCK, &signals, &before) == 0) unblocked_ = before;
}

bool HeldInterrupts::arrived() const {
  sigset_t pending;
  if (!unblocked_ || sigpending(&pending) != 0) return false;
  for (const int signal : endingSignals) {
    if (sigismember(&pending, signal) == 1 && sigismember(&*unblocked_, signal) == 0) return true;
  }
  return false;
}

void HeldInterrupts::release() {
  if (unblocked_) sigprocmask(SIG_SETMASK, &*unblocked_, nullptr);
  unblocked_.reset();
}

}  // namespace korvane::view
