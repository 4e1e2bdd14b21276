#pragma once

#include "services/console_host.h"
#include "services/keyboard.h"

namespace korvane {

// Keys from the terminal that is standard input.
class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(ConsoleHost& host) : host_(host) {}

  std::vector<Key> readKeys() override;
  void discardTyped() override;
  void awaitAnyKey() override;

 private:
  ConsoleHost& host_;
};

}  // namespace korvane
