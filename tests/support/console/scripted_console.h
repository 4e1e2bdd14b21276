#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "console/console_host.h"
#include "console/keyboard.h"

namespace korvane::testing {

// A console host whose standard input is a fixed script of bytes and whose output and screen are
// recorded. Once the bytes are used up, every read ends with `afterLast`.
class ScriptedConsoleHost : public ConsoleHost {
 public:
  ScriptedConsoleHost(std::string input, bool inputIsConsole = false, bool outputIsConsole = false,
                      ReadOutcome afterLast = ReadOutcome::endOfInput)
      : input_(input.begin(), input.end()),
        inputIsConsole_(inputIsConsole),
        outputIsConsole_(outputIsConsole),
        afterLast_(afterLast) {}

  bool inputIsConsole() override { return inputIsConsole_; }
  bool outputIsConsole() override { return outputIsConsole_; }
  ByteRead readInputByte() override {
    if (input_.empty()) return {afterLast_};
    unsigned char byte = static_cast<unsigned char>(input_.front());
    input_.pop_front();
    ++reads;
    return {ReadOutcome::data, byte};
  }
  void writeOutput(std::string_view bytes) override { output.append(bytes); }
  void writeScreen(std::string_view bytes) override { screen.append(bytes); }
  ScreenSize screenSize() override { return size; }
  bool screenMovesCursor() override { return movesCursor; }

  std::size_t unread() const { return input_.size(); }

  std::string output;
  std::string screen;
  ScreenSize size;
  bool movesCursor = true;
  int reads = 0;

 private:
  std::deque<char> input_;
  bool inputIsConsole_;
  bool outputIsConsole_;
  ReadOutcome afterLast_;
};

// A keyboard that hands out prepared batches of keys; once they are used up, every read ends
// with `afterLast`.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(std::vector<std::vector<Key>> batches = {},
                            ReadOutcome afterLast = ReadOutcome::interrupt)
      : afterLast_(afterLast) {
    for (auto& batch : batches) reads_.push_back({ReadOutcome::data, std::move(batch)});
  }
  // Reads that may end otherwise than with keys.
  explicit ScriptedKeyboard(std::vector<KeysRead> reads,
                            ReadOutcome afterLast = ReadOutcome::interrupt)
      : reads_(reads.begin(), reads.end()), afterLast_(afterLast) {}

  KeysRead readKeys() override {
    if (reads_.empty()) return {afterLast_};
    KeysRead read = reads_.front();
    reads_.pop_front();
    return read;
  }
  void stopUntilContinued() override { ++stops; }
  void discardTyped() override { ++discards; }
  ReadOutcome awaitAnyKey() override {
    return ++waits <= stopsInWait ? ReadOutcome::stop : ReadOutcome::data;
  }

  int stops = 0;
  int discards = 0;
  int waits = 0;
  int stopsInWait = 0;  // the end prompt's first waits that end in a stop

 private:
  std::deque<KeysRead> reads_;
  ReadOutcome afterLast_;
};

}  // namespace korvane::testing
