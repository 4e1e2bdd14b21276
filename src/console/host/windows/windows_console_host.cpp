/*
 * Reads redirected input one byte at a time and writes either to standard output or to the
 * console's screen. A read looks at the signal flags before it blocks; the control handler cancels
 * a blocked read from its own thread, and the loop then finds in the flags what ended it. The
 * screen's handle comes from the modes object, so drawing still reaches the console when standard
 * output is redirected.
 */
#include "console/host/windows/windows_console_host.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace korvane {
namespace {

// The mode read is not used: GetConsoleMode fails on a handle that is not a console's, and that is
// the test.
bool isConsole(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// Writes every byte; gives up quietly on failure.
void writeAll(HANDLE handle, std::string_view bytes) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  while (!bytes.empty()) {
    DWORD put = 0;
    const DWORD asked =
        static_cast<DWORD>(std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
    // A write that succeeds but takes no byte ends the loop too, which would otherwise never
    // finish.
    if (!WriteFile(handle, bytes.data(), asked, &put, nullptr) || put == 0) return;
    bytes.remove_prefix(put);
  }
}

}  // namespace

bool WindowsConsoleHost::inputIsConsole() { return isConsole(STD_INPUT_HANDLE); }

bool WindowsConsoleHost::outputIsConsole() { return isConsole(STD_OUTPUT_HANDLE); }

ByteRead WindowsConsoleHost::readInputByte() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  for (;;) {
    if (signals_.hangUp()) return {ReadOutcome::hangUp};
    if (signals_.takeInterrupt()) return {ReadOutcome::interrupt};
    if (input == nullptr || input == INVALID_HANDLE_VALUE) return {ReadOutcome::endOfInput};
    unsigned char byte = 0;
    DWORD got = 0;
    if (ReadFile(input, &byte, 1, &got, nullptr)) {
      if (got == 1) return {ReadOutcome::data, byte};
      // A read that succeeds with no byte is the end of a file.
      return {ReadOutcome::endOfInput};
    }
    // A read that a signal ended is looked at again; any other failure ends the input as its
    // end does (a pipe whose writer is gone among them).
    if (GetLastError() != ERROR_OPERATION_ABORTED) return {ReadOutcome::endOfInput};
  }
}

void WindowsConsoleHost::writeOutput(std::string_view bytes) {
  writeAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
}

void WindowsConsoleHost::writeScreen(std::string_view bytes) { writeAll(modes_.screen(), bytes); }

ScreenSize WindowsConsoleHost::screenSize() {
  ScreenSize size;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (modes_.screen() && GetConsoleScreenBufferInfo(modes_.screen(), &info)) {
    // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
    if (columns > 0) size.columns = static_cast<std::size_t>(columns);
    if (rows > 0) size.rows = static_cast<std::size_t>(rows);
  }
  return size;
}

bool WindowsConsoleHost::screenMovesCursor() { return modes_.screenMovesCursor(); }

}  // namespace korvane
