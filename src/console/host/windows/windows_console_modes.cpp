#include "console/host/windows/windows_console_modes.h"

#include <windows.h>

namespace korvane {
namespace {

// Whether a screen in the virtual-terminal mode really reads the sequences: a console may take
// the mode and still print them as text (wine's does), which puts its cursor where the
// terminal's is not. A sequence that moves nothing is written and the cursor looked at; where
// it moved, it is put back.
bool takesSequences(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO before;
  CONSOLE_SCREEN_BUFFER_INFO after;
  if (!GetConsoleScreenBufferInfo(screen, &before)) return false;
  constexpr char normalVideo[] = "\x1b[m";
  DWORD written = 0;
  if (!WriteFile(screen, normalVideo, sizeof normalVideo - 1, &written, nullptr)) return false;
  if (!GetConsoleScreenBufferInfo(screen, &after)) return false;
  const bool unmoved = after.dwCursorPosition.X == before.dwCursorPosition.X &&
                       after.dwCursorPosition.Y == before.dwCursorPosition.Y;
  if (!unmoved) SetConsoleCursorPosition(screen, before.dwCursorPosition);
  return unmoved;
}

}  // namespace

WindowsConsoleModes::WindowsConsoleModes() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input != nullptr && input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode)) {
    const DWORD taken = mode & ~DWORD{ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT |
                                      ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT};
    if (SetConsoleMode(input, taken)) {
      input_ = input;
      inputFound_ = mode;
      inputTaken_ = true;
    }
  }
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool outputIsConsole =
      output != nullptr && output != INVALID_HANDLE_VALUE && GetConsoleMode(output, &mode);
  if (!inputTaken_ && !outputIsConsole) return;
  HANDLE screen =
      CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return;
  screen_ = screen;
  if (!GetConsoleMode(screen, &mode)) return;
  screenFound_ = mode;
  screenTaken_ = true;
  virtualTerminal_ =
      SetConsoleMode(screen, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) &&
      takesSequences(screen);
  if (!virtualTerminal_) SetConsoleMode(screen, mode);
}

WindowsConsoleModes::~WindowsConsoleModes() {
  restore();
  if (screen_) CloseHandle(screen_);
}

void WindowsConsoleModes::restore() {
  if (inputTaken_) SetConsoleMode(input_, inputFound_);
  if (screenTaken_) SetConsoleMode(screen_, screenFound_);
}

}  // namespace korvane
