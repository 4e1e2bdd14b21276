/*
 * Puts the console's input and screen into the modes that key-by-key reading and drawing need, and
 * puts back what it found. The constructor records each mode before changing it, and restore()
 * touches only what was recorded, so a redirected handle is left alone.
 */
#include "console/host/windows_console_modes.h"

#include <windows.h>

namespace korvane {

WindowsConsoleModes::WindowsConsoleModes() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input != nullptr && input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode)) {
    // With processed input off, Ctrl+C arrives as a key record instead of a signal. A found mode
    // of 0x1F7 becomes 0x1F0.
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
      SetConsoleMode(screen, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

WindowsConsoleModes::~WindowsConsoleModes() {
  restore();
  // The handle closes last because restore() still sets the screen's mode through it.
  if (screen_) CloseHandle(screen_);
}

void WindowsConsoleModes::restore() {
  if (inputTaken_) SetConsoleMode(input_, inputFound_);
  if (screenTaken_) SetConsoleMode(screen_, screenFound_);
}

}  // namespace korvane
