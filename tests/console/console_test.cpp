#include "console/console.h"

#include <gtest/gtest.h>

#include "errors/program_end.h"
#include "support/console/scripted_console.h"
#include "support/console/transcript.h"
#include "support/places.h"
#include "support/raised.h"

namespace korvane {
namespace {

using testing::bannerText;
using testing::oldPrompt;
using testing::raisedEnd;
using testing::raisedNumber;
using testing::testPlace;

using testing::ScriptedConsoleHost;
using testing::ScriptedKeyboard;

TEST(FormatLine, RightAlignsTheValueInTheField) {
  struct Case {
    std::string_view format;
    float value;
    std::string_view line;
  } cases[] = {
      {"### Letters converted", 0, "  0 Letters converted"},
      {"### Letters converted", 5, "  5 Letters converted"},
      {"### Letters converted", 12, " 12 Letters converted"},
      {"### Letters converted", 256, "256 Letters converted"},
      {"#", 7, "7"},
      {"Count ##### done", 42, "Count    42 done"},
      {"##", 1234, "1234"},
      {"no field", 3, "no field"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatLine(c.format, c.value), c.line) << c.format;
}

struct Dialog {
  explicit Dialog(std::string input, bool inputIsConsole = false, bool outputIsConsole = false)
      : host(std::move(input), inputIsConsole, outputIsConsole), console(host, keyboard) {}
  ScriptedConsoleHost host;
  ScriptedKeyboard keyboard;
  Console console;
};

TEST(Console, WritesLinesWithCarriageReturnLineFeed) {
  Dialog dialog("");
  dialog.console.writeLine("");
  dialog.console.writeLine(bannerText());
  dialog.console.writeFormattedLine("### Letters converted", 3);
  EXPECT_EQ(dialog.host.output, "\r\n" + bannerText() + "\r\n  3 Letters converted\r\n");
}

TEST(Console, EchoesARedirectedAnswerOnlyWhenItIsFinished) {
  Dialog dialog("  a.pfn \r\nb");
  EXPECT_EQ(dialog.console.askItem(oldPrompt, testPlace), "a.pfn");
  EXPECT_EQ(dialog.host.output, oldPrompt + "  a.pfn \r\n");
  EXPECT_EQ(dialog.host.unread(), 2u);  // nothing read ahead of the line's end
  EXPECT_TRUE(dialog.host.screen.empty());
}

TEST(Console, AsksAgainAfterARejectedAnswer) {
  Dialog dialog("a,b\r\"x y\"  \r");
  EXPECT_EQ(dialog.console.askItem("P: ", testPlace), "x y");
  EXPECT_EQ(dialog.host.output, "P: a,b\r\n\r\nRedo from start\r\nP: \"x y\"  \r\n");
}

TEST(Console, BeepsAtTheRefusalBeforeTheEchoedLine) {
  Dialog dialog(std::string(256, 'a') + "\r");
  EXPECT_EQ(dialog.console.askItem("P: ", testPlace), std::string(240, 'a'));
  EXPECT_EQ(dialog.host.output, "P: \a" + std::string(240, 'a') + "\r\n");
}

TEST(Console, TypesANulByteAs254) {
  Dialog dialog(std::string("a\0b\r", 4));
  EXPECT_EQ(dialog.console.askItem("P: ", testPlace),
            "a\xFE"
            "b");
}

TEST(Console, RaisesInputPastEndOfFileWhenInputEndsInALine) {
  for (std::string input : {"", "abc", "a.pfn\nb.cpf\n"}) {
    Dialog dialog(input);
    EXPECT_EQ(raisedNumber([&] { dialog.console.askItem("P: ", testPlace); }), 62) << input;
    EXPECT_EQ(dialog.host.output, "P: ") << input;
  }
}

TEST(Console, ShowsRedirectedInputOnTheConsoleWhileItIsRead) {
  Dialog dialog(
      "ab\x08"
      "c\r",
      /*inputIsConsole=*/false, /*outputIsConsole=*/true);
  EXPECT_EQ(dialog.console.askItem("P: ", testPlace), "ac");
  // The prompt, then the line drawn as its groups are applied, then the line end.
  EXPECT_EQ(dialog.host.output, "P: ac\r\n");
}

TEST(Console, ShowsKeyboardTypingOnTheTerminalWhenOutputIsRedirected) {
  ScriptedConsoleHost host("", /*inputIsConsole=*/true, /*outputIsConsole=*/false);
  ScriptedKeyboard keyboard({{'a', 'b'}, {'c', key::enter, 'n', 'e', 'x', 't', key::enter}});
  Console console(host, keyboard);
  EXPECT_EQ(console.askItem("P: ", testPlace), "abc");
  EXPECT_EQ(host.output, "P: abc\r\n");
  EXPECT_EQ(host.screen, "abc\r\n");
  // The keys typed behind the first Enter make the next answer.
  EXPECT_EQ(console.askItem("Q: ", testPlace), "next");
}

TEST(Console, BreaksOnCtrlC) {
  Dialog dialog(
      "ab\x03"
      "cd\r");
  EXPECT_EQ(raisedEnd([&] { dialog.console.askItem("P: ", testPlace); }), EndRequest::breakKey);
  EXPECT_EQ(dialog.host.output, "P: ");
  EXPECT_EQ(dialog.host.unread(), 3u);
}

// What ended a read decides the end: an interrupt breaks, a hang-up ends quietly, and so does a
// keyboard whose terminal has gone away (redirected input that ends raises 62, above).
TEST(Console, EachWayAReadEndsHasItsEnd) {
  struct Case {
    bool inputRedirected;
    ReadOutcome outcome;
    EndRequest end;
  } cases[] = {
      {true, ReadOutcome::interrupt, EndRequest::breakKey},
      {true, ReadOutcome::hangUp, EndRequest::hangUp},
      {false, ReadOutcome::interrupt, EndRequest::breakKey},
      {false, ReadOutcome::hangUp, EndRequest::hangUp},
      {false, ReadOutcome::endOfInput, EndRequest::hangUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inputRedirected << " " << static_cast<int>(c.outcome));
    ScriptedConsoleHost host(c.inputRedirected ? "ab" : "", !c.inputRedirected, false, c.outcome);
    ScriptedKeyboard keyboard(c.inputRedirected ? std::vector<std::vector<Key>>{}
                                                : std::vector<std::vector<Key>>{{'a', 'b'}},
                              c.outcome);
    Console console(host, keyboard);
    EXPECT_EQ(raisedEnd([&] { console.askItem("P: ", testPlace); }), c.end);
  }
}

// After a hang-up the shell's prompt comes next: every terminal that showed the line is left at
// the start of a fresh row, and a redirected output gets nothing more.
TEST(Console, AHangUpLeavesEveryTerminalThatShowedTheLineOnAFreshRow) {
  struct Case {
    bool inputIsConsole;
    bool outputIsConsole;
    std::string output;
    std::string screen;
  } cases[] = {
      {true, true, "P: ab\x1b[1D\x1b[1C\r\n", ""},
      {true, false, "P: ", "ab\x1b[1D\x1b[1C\r\n"},
      {false, true, "P: ab\x1b[1D\x1b[1C\r\n", ""},
      {false, false, "P: ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.inputIsConsole << c.outputIsConsole);
    ScriptedConsoleHost host("ab\x1d", c.inputIsConsole, c.outputIsConsole, ReadOutcome::hangUp);
    ScriptedKeyboard keyboard({{'a', 'b', key::left}}, ReadOutcome::hangUp);
    Console console(host, keyboard);
    EXPECT_EQ(raisedEnd([&] { console.askItem("P: ", testPlace); }), EndRequest::hangUp);
    EXPECT_EQ(host.output, c.output);
    EXPECT_EQ(host.screen, c.screen);
  }
}

// A stop leaves the line on a row of its own; after it the prompt and the line are drawn anew
// below, from the start of the row, and editing goes on where it was. A redirected output gets
// none of it.
TEST(Console, AfterAStopThePromptAndTheLineAreDrawnAnew) {
  const std::string stop = "\x1b[1C\r\n\r\x1b[J";
  struct Case {
    bool outputIsConsole;
    std::string output;
    std::string screen;
  } cases[] = {
      {true, "P: ab\x1b[1D" + stop + "P: ab\x1b[1Dc\r\n", ""},
      {false, "P: ac\r\n", "ab\x1b[1D" + stop + "ab\x1b[1Dc\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outputIsConsole);
    ScriptedConsoleHost host("", /*inputIsConsole=*/true, c.outputIsConsole);
    ScriptedKeyboard keyboard(std::vector<KeysRead>{
        {ReadOutcome::data, {'a', 'b', key::left}},
        {ReadOutcome::stop},
        {ReadOutcome::data, {'c', key::enter}},
    });
    Console console(host, keyboard);
    EXPECT_EQ(console.askItem("P: ", testPlace), "ac");
    EXPECT_EQ(keyboard.stops, 1);
    EXPECT_EQ(host.output, c.output);
    EXPECT_EQ(host.screen, c.screen);
  }
}

// A stop in the end prompt's wait leaves the prompt's row for a fresh one; once continued, the
// prompt stands again on the row the cursor is on, and the wait goes on.
TEST(Console, TheEndPromptComesAgainAfterAStop) {
  ScriptedConsoleHost host("", /*inputIsConsole=*/true, /*outputIsConsole=*/true);
  ScriptedKeyboard keyboard;
  keyboard.stopsInWait = 2;
  Console console(host, keyboard);
  console.awaitAnyKey("Hit");
  EXPECT_EQ(keyboard.stops, 2);
  EXPECT_EQ(keyboard.waits, 3);
  EXPECT_EQ(host.output, "\r\n\rHit\r\n\rHit");
}

}  // namespace
}  // namespace korvane
