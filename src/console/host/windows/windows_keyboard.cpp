/*
 * Turns the console's input records into keys, as batches for the editor or as one key press that
 * ends a prompt. Both loops look at the signal flags first, then block on the input and the wake
 * event together. A wake only sends them round again, so the flags alone decide what a signal
 * means. Records that give no key, such as releases or mouse events, are taken out and the wait
 * goes on.
 */
#include "console/host/windows/windows_keyboard.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "console/host/windows/windows_key_records.h"

namespace korvane {
namespace {

KeyRecord keyRecord(const KEY_EVENT_RECORD& event) {
  KeyRecord record;
  record.keyDown = event.bKeyDown != 0;
  record.repeatCount = event.wRepeatCount;
  record.virtualKey = event.wVirtualKeyCode;
  record.character = static_cast<unsigned char>(event.uChar.AsciiChar);
  record.controlKeys = event.dwControlKeyState;
  return record;
}

// Every record waiting now, at least one; none when the input failed.
std::vector<INPUT_RECORD> readRecords(HANDLE input) {
  DWORD waiting = 0;
  if (!GetNumberOfConsoleInputEvents(input, &waiting)) return {};
  // With nothing waiting, the room for one record makes ReadConsoleInputA block until one comes; a
  // caller that must not block looks at the count first.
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
  // When both are set the lower index is reported, so records go before the wake event. The event
  // then stays set and ends a later wait at once, which costs one more round.
  HANDLE handles[] = {modes_.input(), signals_.wakeEvent()};
  if (handles[0] == nullptr) return Wait::failed;
  switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0: return Wait::records;
    case WAIT_OBJECT_0 + 1: return Wait::signalled;
    default: return Wait::failed;
  }
}

std::vector<Key> WindowsKeyboard::waitingKeys() {
  std::vector<Key> keys;
  for (const INPUT_RECORD& record : readRecords(modes_.input())) {
    if (record.EventType != KEY_EVENT) continue;  // mouse, focus and window events
    std::vector<Key> more = keysOfRecord(keyRecord(record.Event.KeyEvent));
    keys.insert(keys.end(), more.begin(), more.end());
  }
  return keys;
}

KeysRead WindowsKeyboard::readKeys() {
  for (;;) {
    if (signals_.hangUp()) return {ReadOutcome::hangUp};
    if (signals_.takeInterrupt()) {
      // The console signals a break key that may come as a record too, after the keys typed
      // before it: those keys come first, and the break once.
      std::vector<Key> keys = modes_.input() && inputWaiting() ? waitingKeys() : std::vector<Key>{};
      // With "a" and Ctrl+C waiting, the batch is those two keys; with "a" alone it becomes "a"
      // and Ctrl+Break.
      if (std::find(keys.begin(), keys.end(), key::ctrlC) == keys.end() &&
          std::find(keys.begin(), keys.end(), key::ctrlBreak) == keys.end()) {
        keys.push_back(key::ctrlBreak);
      }
      return {ReadOutcome::data, std::move(keys)};
    }
    const Wait wait = waitForRecords();
    if (wait == Wait::failed) return {ReadOutcome::endOfInput};
    if (wait == Wait::signalled) continue;
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(modes_.input(), &waiting)) return {ReadOutcome::endOfInput};
    // The queue can be empty by now, and reading it would block where a signal is not seen.
    if (waiting == 0) continue;
    std::vector<Key> keys = waitingKeys();
    if (!keys.empty()) return {ReadOutcome::data, std::move(keys)};
  }
}

bool WindowsKeyboard::inputWaiting() {
  DWORD waiting = 0;
  return GetNumberOfConsoleInputEvents(modes_.input(), &waiting) && waiting > 0;
}

void WindowsKeyboard::discardTyped() {
  if (modes_.input()) FlushConsoleInputBuffer(modes_.input());
}

ReadOutcome WindowsKeyboard::awaitAnyKey() {
  signals_.takeInterrupt();  // an interrupt from before the prompt means nothing
  Sleep(static_cast<DWORD>(endPromptPauseMs));
  discardTyped();
  // This drops an interrupt that came during the pause; a hang-up is not cleared and ends the loop
  // below.
  signals_.takeInterrupt();
  for (;;) {
    if (signals_.hangUp()) return ReadOutcome::hangUp;
    if (signals_.takeInterrupt()) return ReadOutcome::interrupt;
    const Wait wait = waitForRecords();
    if (wait == Wait::failed) return ReadOutcome::endOfInput;
    if (wait == Wait::signalled) continue;
    const std::vector<INPUT_RECORD> records = readRecords(modes_.input());
    if (records.empty()) return ReadOutcome::endOfInput;
    for (const INPUT_RECORD& record : records) {
      // A release gives no key, so letting go of a key pressed before the prompt does not end it.
      if (record.EventType == KEY_EVENT && keyOfRecord(keyRecord(record.Event.KeyEvent))) {
        discardTyped();  // nothing of the key stays behind for the next program
        return ReadOutcome::data;
      }
    }
  }
}

}  // namespace korvane
