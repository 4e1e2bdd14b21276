#pragma once

#include <string>
#include <string_view>

#include "errors/program_end.h"

namespace korvane::testing {

// The console as the end of the program sees it: what the end writes is recorded, and so are
// the keys it discards ("<discard>") and the key it waits for ("<key>"), in the order they came.
class RecordingEndConsole : public EndConsole {
 public:
  explicit RecordingEndConsole(bool onConsole = false) : onConsole_(onConsole) {}

  void writeText(std::string_view bytes) override { output.append(bytes); }
  bool bothStreamsOnConsole() const override { return onConsole_; }
  void discardTypedKeys() override { output += "<discard>"; }
  void awaitAnyKey(std::string_view) override { output += "<key>"; }

  std::string output;

 private:
  bool onConsole_;
};

}  // namespace korvane::testing
