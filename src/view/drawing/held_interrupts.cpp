/*
 * Blocks a set of signals for a while, can tell whether one has come, and then restores the
 * earlier mask.
 */
#include "view/drawing/held_interrupts.h"

#include "toolkit/files/ending_signals.h"

namespace korvane::view {

HeldInterrupts::HeldInterrupts(bool hold) {
  if (!hold) return;
  held_ = toolkit::endingSignalsToHold();
  sigset_t before;
  if (sigprocmask(SIG_BLOCK, &held_, &before) == 0) unblocked_ = before;
}

bool HeldInterrupts::arrived() const { return unblocked_ && toolkit::endingSignalCame(held_); }

void HeldInterrupts::release() {
  // Restoring the mask delivers a signal that came meanwhile; the reset below makes the
  // destructor's second call do nothing.
  if (unblocked_) sigprocmask(SIG_SETMASK, &*unblocked_, nullptr);
  unblocked_.reset();
}

}  // namespace korvane::view
