#include "console/host/windows/windows_console_signals.h"

#include <windows.h>

#include <atomic>

namespace korvane {
namespace {

// What the handler reaches.
std::atomic<bool> interrupted{false};
std::atomic<bool> hungUp{false};
HANDLE wake = nullptr;
HANDLE mainThread = nullptr;

// How long the handler keeps the system from ending the process after a closing console, so
// that the end hooks can run; the system itself waits no longer than about five seconds.
constexpr DWORD hangUpGraceMs = 4000;

BOOL WINAPI onControlEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      interrupted = true;
      SetEvent(wake);
      CancelSynchronousIo(mainThread);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      hungUp = true;
      SetEvent(wake);
      CancelSynchronousIo(mainThread);
      // Returning would end the process at once; the program ends it sooner, when it is done.
      Sleep(hangUpGraceMs);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

WindowsConsoleSignals::WindowsConsoleSignals() {
  wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(onControlEvent, TRUE);
}

WindowsConsoleSignals::~WindowsConsoleSignals() {
  SetConsoleCtrlHandler(onControlEvent, FALSE);
  if (mainThread) CloseHandle(mainThread);
  if (wake) CloseHandle(wake);
  mainThread = nullptr;
  wake = nullptr;
}

bool WindowsConsoleSignals::hangUp() const { return hungUp; }

bool WindowsConsoleSignals::takeInterrupt() { return interrupted.exchange(false); }

void* WindowsConsoleSignals::wakeEvent() const { return wake; }

}  // namespace korvane
