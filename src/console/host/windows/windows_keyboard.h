#pragma once

#include <vector>

#include "console/host/windows/windows_console_modes.h"
#include "console/host/windows/windows_console_signals.h"
#include "console/keyboard.h"

namespace korvane {

// Keys from the console's input records while standard input is the console, each record
// mapped on its own (keysOfRecord). A read tells what ended its wait when no key came: the
// console's input failed (end of input) or a hang-up. A break that the console signals instead
// of, or as well as, giving its record comes as Ctrl+Break after the keys typed before it. A
// Windows console has no stop.
class WindowsKeyboard : public Keyboard {
 public:
  WindowsKeyboard(WindowsConsoleModes& modes, WindowsConsoleSignals& signals)
      : modes_(modes), signals_(signals) {}

  // Waits for keys, then takes every record already waiting as one batch.
  KeysRead readKeys() override;
  void stopUntilContinued() override {}
  void discardTyped() override;
  // A pause, every key typed so far dropped, then one key press; ends too when the console
  // goes away or signals, and never raises.
  ReadOutcome awaitAnyKey() override;

 private:
  enum class Wait { records, signalled, failed };
  Wait waitForRecords();
  bool inputWaiting();
  std::vector<Key> waitingKeys();  // the keys of every record waiting now

  WindowsConsoleModes& modes_;
  WindowsConsoleSignals& signals_;
};

}  // namespace korvane
