/*
 * Turns console input records into keys, blocking on the console input and the signals' wake event
 * at once. A wake carries no key, so both read loops go round again and ask signals_ what
 * happened. Records that map to no key also leave the loops waiting.
 */
#include "console/host/windows_keyboard.h"

#include <windows.h>

#include <vector>

#include "console/host/windows_key_records.h"

namespace korvane {
namespace {

KeyRecord keyRecord(const KEY_EVENT_RECORD& event) {
  KeyRecord record;
  record.keyDown = event.bKeyDown != 0;
  record.repeatCount = event.wRepeatCount;
  record.virtualKey = event.wVirtualKeyCode;
  // Through unsigned char, byte 0xE9 becomes 233 and not the negative number a signed char would
  // hold.
  record.character = static_cast<unsigned char>(event.uChar.AsciiChar);
  record.controlKeys = event.dwControlKeyState;
  return record;
}

// Every record waiting now, at least one; none when the input failed.
std::vector<INPUT_RECORD> readRecords(HANDLE input) {
  DWORD waiting = 0;
  if (!GetNumberOfConsoleInputEvents(input, &waiting)) return {};
  // ReadConsoleInputA needs room for at least one record; with none waiting it blocks until one
  // comes.
  std::vector<INPUT_RECORD> records(waiting == 0 ? 1 : waiting);
  DWORD got = 0;
  if (!ReadConsoleInputA(input, records.data(), static_cast<DWORD>(records.size()), &got)) {
    return {};
  }
  records.resize(got);
  return records;
}

}  // namespace

WindowsKeyboard::Wait WindowsKeyboard::waitForRecords() {
  HANDLE handles[] = {modes_.input(), signals_.wakeEvent()};
  if (handles[0] == nullptr) return Wait::failed;
  // When both handles are ready the lower index wins, so waiting records are reported before a
  // wake.
  switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0: return Wait::records;
    case WAIT_OBJECT_0 + 1: return Wait::signalled;
    default: return Wait::failed;
  }
}

KeysRead WindowsKeyboard::readKeys() {
  for (;;) {
    // Asked before each wait, so a signal that came while records were being mapped is noticed.
    // With both pending, the hang-up is reported.
    if (signals_.hangUp()) return {ReadOutcome::hangUp};
    if (signals_.takeInterrupt()) return {ReadOutcome::interrupt};
    const Wait wait = waitForRecords();
    if (wait == Wait::failed) return {ReadOutcome::endOfInput};
    if (wait == Wait::signalled) continue;
    const std::vector<INPUT_RECORD> records = readRecords(modes_.input());
    if (records.empty()) return {ReadOutcome::endOfInput};
    std::vector<Key> keys;
    for (const INPUT_RECORD& record : records) {
      if (record.EventType != KEY_EVENT) continue;  // mouse, focus and window events
      std::vector<Key> more = keysOfRecord(keyRecord(record.Event.KeyEvent));
      keys.insert(keys.end(), more.begin(), more.end());
    }
    // A batch that maps to no key, such as a mouse move or a lone Shift press, starts the wait
    // again, so data comes with at least one key.
    if (!keys.empty()) return {ReadOutcome::data, std::move(keys)};
  }
}

void WindowsKeyboard::discardTyped() {
  if (modes_.input()) FlushConsoleInputBuffer(modes_.input());
}

void WindowsKeyboard::awaitAnyKey() {
  signals_.takeInterrupt();  // an interrupt from before the prompt means nothing
  Sleep(endPromptPauseMs);
  // Dropping comes after the pause, so keys pressed during the pause go too.
  discardTyped();
  signals_.takeInterrupt();
  for (;;) {
    if (signals_.hangUp() || signals_.takeInterrupt()) return;
    const Wait wait = waitForRecords();
    if (wait == Wait::failed) return;
    if (wait == Wait::signalled) continue;
    const std::vector<INPUT_RECORD> records = readRecords(modes_.input());
    if (records.empty()) return;
    for (const INPUT_RECORD& record : records) {
      if (record.EventType == KEY_EVENT && keyOfRecord(keyRecord(record.Event.KeyEvent))) {
        discardTyped();  // nothing of the key stays behind for the next program
        return;
      }
    }
  }
}

}  // namespace korvane
