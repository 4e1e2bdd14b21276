#include "errors/program_end.h"

#include <gtest/gtest.h>

#include "errors/runtime_error.h"

namespace korvane {
namespace {

class RecordingConsole : public EndConsole {
 public:
  explicit RecordingConsole(bool onConsole) : onConsole_(onConsole) {}
  void writeText(std::string_view bytes) override { output.append(bytes); }
  bool bothStreamsOnConsole() const override { return onConsole_; }
  void discardTypedKeys() override { output += "<discard>"; }
  void awaitAnyKey() override { output += "<key>"; }

  std::string output;

 private:
  bool onConsole_;
};

TEST(ProgramEnd, EachEndPrintsItsOwnTextAndGivesStatusZero) {
  struct Case {
    const char* what;
    std::function<void()> body;
    bool onConsole;
    std::string output;
  } cases[] = {
      {"normal end", [] { endProgram(); }, true, "<hook>"},
      {"body that returns", [] {}, true, "<hook>"},
      {"error, redirected",
       [] { raiseError(61, Location{0x1F2A, 0x03C0}); },
       false,
       "\r\nDisk full in module KORVANE  at address 1F2A:03C0\r\n<hook>"},
      {"error on the console",
       [] { raiseError(75, Location{1, 2}); },
       true,
       "\r\nPath/File access error in module KORVANE  at address 0001:0002\r\n<hook>"
       "\r\nHit any key to return to system<key>\r\n"},
      {"break, redirected", [] { breakProgram(); }, false, "<discard>*Break*<hook>"},
      {"break on the console",
       [] { breakProgram(); },
       true,
       "<discard>*Break*<hook>\r\nHit any key to return to system<key>\r\n"},
  };
  for (auto& c : cases) {
    RecordingConsole console(c.onConsole);
    ProgramEnd end(console);
    end.addEndHook([&] { console.output += "<hook>"; });
    EXPECT_EQ(end.run(c.body), 0) << c.what;
    EXPECT_EQ(console.output, c.output) << c.what;
  }
}

TEST(ProgramEnd, RunsHooksInOrderAndBeginsAgainAfterAFailingOne) {
  RecordingConsole console(false);
  ProgramEnd end(console);
  int failures = 1;
  end.addEndHook([&] {
    console.output += "<first>";
    if (failures-- > 0) raiseError(70, Location{0, 9});
  });
  end.addEndHook([&] { console.output += "<second>"; });
  EXPECT_EQ(end.run([] { endProgram(); }), 0);
  EXPECT_EQ(console.output,
            "<first>\r\nPermission denied in module KORVANE  at address 0000:0009\r\n"
            "<first><second>");
}

}  // namespace
}  // namespace korvane
