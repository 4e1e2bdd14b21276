/*
 * Runs bodies that end in different ways, by returning, asking for an end, raising a run-time
 * error or throwing something foreign, and checks what the program's end does with each. Text,
 * hook calls and key waits go into one recorded string, so their order is checked too. An error
 * report or break text comes first, then the hooks, and last, when on the console, the prompt for
 * a key. Further tests let a hook or the prompt itself fail and check that the run still finishes
 * with status 0.
 */
#include "errors/program_end.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "errors/runtime_error.h"
#include "support/console/recording_end_console.h"
#include "support/raised.h"

namespace korvane {
namespace {

using testing::RecordingEndConsole;

TEST(ProgramEnd, EachEndPrintsItsOwnTextAndGivesStatusZero) {
  // clang-format off
  struct Case {
    const char* what;
    std::function<void()> body;
    // Decides whether an error or a break ends with the key prompt; when redirected, the output
    // stops after the hooks and no key is awaited.
    bool onConsole;
    std::string output;
  } cases[] = {
      {"normal end", [] { endProgram(); }, true, "<hook>"},
      {"body that returns", [] {}, true, "<hook>"},
      {"hang-up on the console", [] { hangUpProgram(); }, true, "<hook>"},
      {"error, redirected",
       [] { raiseError(61, Location{0x1F2A, 0x03C0}); },
       false,
       "\r\nDisk full in module KORVANE  at address 1F2A:03C0\r\n<hook>"},
      {"error on the console",
       [] { raiseError(ErrorNumber::pathFileAccessError, Location{1, 2}); },
       true,
       "\r\nPath/File access error in module KORVANE  at address 0001:0002\r\n<hook>"
       "\r\nHit any key to return to system<key>\r\n"},
      {"break, redirected", [] { breakProgram(); }, false, "<discard>*Break*<hook>"},
      {"break on the console",
       [] { breakProgram(); },
       true,
       "<discard>*Break*<hook>\r\nHit any key to return to system<key>\r\n"},
      // Failures from outside the program's own errors end through the same end.
      {"out of memory on the console",
       [] { throw std::bad_alloc(); },
       true,
       "\r\nOut of memory in module KORVANE  at address 0010:0002\r\n<hook>"
       "\r\nHit any key to return to system<key>\r\n"},
      {"a foreign exception, redirected",
       [] { throw std::runtime_error("from a library"); },
       false,
       "\r\nUnprintable error in module KORVANE  at address 0010:0002\r\n<hook>"},
      {"something that is no exception class", [] { throw 42; }, false,
       "\r\nUnprintable error in module KORVANE  at address 0010:0002\r\n<hook>"},
  };
  // clang-format on
  for (auto& c : cases) {
    RecordingEndConsole console(c.onConsole);
    ProgramEnd end(console);
    end.addEndHook([&] { console.output += "<hook>"; });
    EXPECT_EQ(end.run(c.body), 0) << c.what;
    EXPECT_EQ(console.output, c.output) << c.what;
  }
}

TEST(ProgramEnd, RunsHooksInOrderAndBeginsAgainAfterAFailingOne) {
  // clang-format off
  struct Case {
    const char* what;
    std::function<void()> failure;
    std::string report;
  } cases[] = {
      {"run-time error", [] { raiseError(70, Location{0, 9}); },
       "\r\nPermission denied in module KORVANE  at address 0000:0009\r\n"},
      {"out of memory", [] { throw std::bad_alloc(); },
       "\r\nOut of memory in module KORVANE  at address 0010:0002\r\n"},
  };
  // clang-format on
  for (auto& c : cases) {
    RecordingEndConsole console;
    ProgramEnd end(console);
    // The counter is read before it is lowered: the first call sees 1 and fails, the next sees 0
    // and passes. The failure keeps the second hook from running in the first round, so its mark
    // comes only once.
    int failures = 1;
    end.addEndHook([&] {
      console.output += "<first>";
      if (failures-- > 0) c.failure();
    });
    end.addEndHook([&] { console.output += "<second>"; });
    EXPECT_EQ(end.run([] { endProgram(); }), 0) << c.what;
    EXPECT_EQ(console.output, "<first>" + c.report + "<first><second>") << c.what;
  }
}

TEST(ProgramEnd, AHookThatNeverSucceedsDoesNotHoldTheEndForEver) {
  RecordingEndConsole console(true);
  ProgramEnd end(console);
  int calls = 0;
  end.addEndHook([&] {
    ++calls;
    raiseError(ErrorNumber::deviceIoError, endHookSite);
  });
  EXPECT_EQ(end.run([] { endProgram(); }), 0);
  // The number of tries is left open; more than one shows that the hooks were begun again. The
  // prompt is expected although a normal end was asked for, because the failing hook turns it into
  // an error end.
  EXPECT_GT(calls, 1);
  EXPECT_NE(console.output.find("Hit any key to return to system<key>"), std::string::npos);
}

TEST(ProgramEnd, TheEndPromptCannotFail) {
  class FailingWait : public RecordingEndConsole {
   public:
    FailingWait() : RecordingEndConsole(true) {}
    // The exception must go no further than the prompt: the closing line break still follows, and
    // no out-of-memory report appears.
    void awaitAnyKey(std::string_view) override { throw std::bad_alloc(); }
  } console;
  ProgramEnd end(console);
  EXPECT_EQ(end.run([] { breakProgram(); }), 0);
  EXPECT_EQ(console.output, "<discard>*Break*\r\nHit any key to return to system\r\n");
}

// The end kinds are a type of their own: each end function throws its kind.
TEST(EndRequest, EachEndFunctionThrowsItsKind) {
  struct Case {
    void (*end)();
    EndRequest kind;
  } cases[] = {{endProgram, EndRequest::normal},
               {breakProgram, EndRequest::breakKey},
               {hangUpProgram, EndRequest::hangUp}};
  for (const auto& c : cases) EXPECT_EQ(testing::raisedEnd(c.end), c.kind);
}

}  // namespace
}  // namespace korvane
