/*
 * Checks that hanging up runs the end hook once and gives status 0, without any text or wait for a
 * key.
 */
#include <gtest/gtest.h>

#include <string>

#include "errors/program_end.h"

namespace korvane {
namespace {

class RecordingEndConsole : public EndConsole {
 public:
  void writeText(std::string_view bytes) override { text.append(bytes); }
  // With both streams on the console an error or a break would wait for a key, so zero waits is
  // telling.
  bool bothStreamsOnConsole() const override { return true; }
  void discardTypedKeys() override { ++discards; }
  void awaitAnyKey() override { ++waits; }
  std::string text;
  int discards = 0;
  int waits = 0;
};

TEST(HangUp, RunsTheEndHooksAndShowsNothing) {
  RecordingEndConsole console;
  ProgramEnd end(console);
  int hooks = 0;
  end.addEndHook([&] { ++hooks; });
  EXPECT_EQ(end.run([] { hangUpProgram(); }), 0);
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(console.text, "");
  EXPECT_EQ(console.waits, 0);
}

}  // namespace
}  // namespace korvane
