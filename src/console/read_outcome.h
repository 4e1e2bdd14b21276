#pragma once

#include <utility>
#include <vector>

#include "console/terminal/keys.h"

namespace korvane {

/// What a read of the console's input came to; what it means for the line is the console's call.
enum class ReadOutcome {
  data,        // a byte of redirected input, or keys from the keyboard
  endOfInput,  // redirected input has no more bytes, or the terminal has gone away
  interrupt,   // SIGINT came while the read waited
  hangUp,      // the process was told to end (SIGTERM, SIGQUIT), or its terminal hung up
  stop,        // keys only: the process was told to stop (SIGTSTP, SIGTTIN, SIGTTOU)
};

/// One byte of redirected input, or why none came.
struct ByteRead {
  ByteRead(ReadOutcome what, unsigned char value = 0) : outcome(what), byte(value) {}

  ReadOutcome outcome;
  unsigned char byte;  // with data only
};

/// A batch of keys from the keyboard, or why none came.
struct KeysRead {
  KeysRead(ReadOutcome what, std::vector<Key> batch = {}) : outcome(what), keys(std::move(batch)) {}

  ReadOutcome outcome;
  std::vector<Key> keys;  // with data only: a key and every key already waiting behind it
};

}  // namespace korvane
