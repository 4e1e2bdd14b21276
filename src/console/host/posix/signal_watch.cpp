#include "console/host/posix/signal_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

namespace korvane {
namespace {

// Reached from the signal handlers, so it cannot live in the watch object. A handler only sets
// a flag and writes a byte to the pipe, so that a wait that has begun wakes up and one that
// begins after the signal returns at once.
volatile std::sig_atomic_t hangUpFlag = 0;
volatile std::sig_atomic_t interruptFlag = 0;
volatile std::sig_atomic_t stopFlag = 0;
int wakeWrite = -1;

// The signals watched from the start, then the stop signals.
constexpr int watched[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU};
constexpr std::size_t firstStop = 4;
static_assert(std::size(watched) == 7, "one saved action a watched signal");

extern "C" void onSignal(int number) {
  int savedErrno = errno;
  switch (number) {
    case SIGINT: interruptFlag = 1; break;
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU: stopFlag = 1; break;
    default: hangUpFlag = 1; break;
  }
  if (wakeWrite >= 0) {
    char byte = 0;
    [[maybe_unused]] ssize_t ignored = write(wakeWrite, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

void SignalWatch::drainWakePipe() {
  char bytes[64];
  while (read(wakeRead_, bytes, sizeof bytes) > 0) {
  }
}

SignalWatch::SignalWatch() {
  hangUpFlag = 0;
  interruptFlag = 0;
  stopFlag = 0;
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    wakeRead_ = ends[0];
    wakeWrite = ends[1];
  }
  for (std::size_t i = 0; i < firstStop; ++i) watch(i);
}

void SignalWatch::watchStops() {
  for (std::size_t i = firstStop; i < std::size(watched); ++i) watch(i);
}

void SignalWatch::watch(std::size_t i) {
  if (installed_[i]) return;
  struct sigaction former {};
  if (sigaction(watched[i], nullptr, &former) != 0 || former.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked call returns, and the flag is looked at
  if (sigaction(watched[i], &action, &formerActions_[i]) == 0) installed_[i] = true;
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = 0; i < std::size(watched); ++i) {
    if (installed_[i]) sigaction(watched[i], &formerActions_[i], nullptr);
  }
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite >= 0) close(wakeWrite);
  wakeRead_ = wakeWrite = -1;
}

bool SignalWatch::hangUp() const { return hangUpFlag != 0; }

bool SignalWatch::takeInterrupt() {
  bool came = interruptFlag != 0;
  interruptFlag = 0;
  return came;
}

bool SignalWatch::takeStop() {
  bool came = stopFlag != 0;
  stopFlag = 0;
  return came;
}

void SignalWatch::stopProcess() { raise(SIGSTOP); }

SignalWatch::Wake SignalWatch::wait(int fd, int timeoutMs) {
  for (;;) {
    if (hangUpFlag != 0 || interruptFlag != 0 || stopFlag != 0) return Wake::signalled;
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    int ready = poll(fds, 2, timeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Wake::ready;  // let the read that follows find out what is wrong
    if (ready == 0) return Wake::timedOut;
    if (fds[1].revents != 0) drainWakePipe();
    if (fd >= 0 && fds[0].revents != 0) return Wake::ready;
  }
}

}  // namespace korvane
