#pragma once

namespace korvane {

// The console's control events, taken as events while the program waits for input: Ctrl+C and
// Ctrl+Break that the console signals (with its own handling of them switched off for the run)
// are an interrupt; the console window's closing, a log-off or a shut-down is a hang-up. The
// handler, which the system runs on a thread of its own, only sets a flag, wakes a wait that has
// begun and ends a read of redirected input that keeps the program waiting.
//
// One watch lives for the whole run; the handler reaches only the flags and the wake event,
// which are state of its source file.
class WindowsConsoleSignals {
 public:
  WindowsConsoleSignals();
  ~WindowsConsoleSignals();
  WindowsConsoleSignals(const WindowsConsoleSignals&) = delete;
  WindowsConsoleSignals& operator=(const WindowsConsoleSignals&) = delete;

  // The console is going away, or the process is told to end. It stays so.
  bool hangUp() const;

  // Whether an interrupt came since the last call, which clears it.
  bool takeInterrupt();

  // An event that is set whenever an interrupt or a hang-up comes, for a wait to end on.
  void* wakeEvent() const;
};

}  // namespace korvane
