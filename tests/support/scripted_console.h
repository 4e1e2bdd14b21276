/*
 * Replaces a real console and keyboard with ones that work from memory alone. The host hands out
 * its input script byte by byte and appends what is written to two separate strings, output and
 * screen, while the keyboard hands out one batch of keys per read. Public counters show a test how
 * often input was taken, discarded or waited for.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/console_host.h"
#include "console/keyboard.h"

namespace korvane::testing {

// A console host whose standard input is a fixed script of bytes and whose output and screen are
// recorded.
class ScriptedConsoleHost : public ConsoleHost {
 public:
  ScriptedConsoleHost(std::string input, bool inputIsConsole = false, bool outputIsConsole = false)
      : input_(input.begin(), input.end()),
        inputIsConsole_(inputIsConsole),
        outputIsConsole_(outputIsConsole) {}

  bool inputIsConsole() override { return inputIsConsole_; }
  bool outputIsConsole() override { return outputIsConsole_; }
  // The end of the script gives nullopt and does not count in reads.
  std::optional<unsigned char> readInputByte() override {
    if (input_.empty()) return std::nullopt;
    unsigned char byte = static_cast<unsigned char>(input_.front());
    input_.pop_front();
    ++reads;
    return byte;
  }
  void writeOutput(std::string_view bytes) override { output.append(bytes); }
  void writeScreen(std::string_view bytes) override { screen.append(bytes); }
  int screenColumns() override { return 80; }

  std::size_t unread() const { return input_.size(); }

  std::string output;
  std::string screen;
  int reads = 0;

 private:
  std::deque<char> input_;
  bool inputIsConsole_;
  bool outputIsConsole_;
};

// A keyboard that hands out prepared batches of keys.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::vector<std::vector<Key>> batches = {})
      : batches_(batches.begin(), batches.end()) {}

  std::vector<Key> readKeys() override {
    // Once the batches are used up, each further read gives ctrlBreak instead of an empty batch.
    if (batches_.empty()) return {key::ctrlBreak};
    auto batch = batches_.front();
    batches_.pop_front();
    return batch;
  }
  // Only counts the call: batches not yet read stay queued.
  void discardTyped() override { ++discards; }
  void awaitAnyKey() override { ++waits; }

  int discards = 0;
  int waits = 0;

 private:
  std::deque<std::vector<Key>> batches_;
};

}  // namespace korvane::testing
