#pragma once

#include <signal.h>

namespace korvane::toolkit {

/// Of the signals that end a tool (the interrupts from the terminal and from other processes,
/// SIGINT, SIGTERM, SIGHUP and SIGQUIT, and a write to a closed pipe, SIGPIPE), those that would
/// end it now: neither ignored (an ignored signal that is held back may stay pending, as on
/// Linux, and would then pass for one that came) nor held back already by whoever started the
/// tool. A tool holds them back while it finishes what must not be left half done, and takes
/// them after.
sigset_t endingSignalsToHold();

/// Whether one of the `held` signals has come while they were held back.
bool endingSignalCame(const sigset_t& held);

}  // namespace korvane::toolkit
