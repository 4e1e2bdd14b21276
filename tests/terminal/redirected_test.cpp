// One standard stream on the terminal, the other redirected.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "support/console/transcript.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

TEST(Redirected, OutputToAFileShowsTheTypingOnTheTerminal) {
  // Standard input as a shell hands it on (open both ways), and opened for reading only, when
  // the typing must go to the terminal by another way.
  for (std::string input : {"", " < \"$(tty)\""}) {
    SCOPED_TRACE(input);
    TmuxSession::Options options;
    options.command = "\"$KORVANE\" > \"$DIR/out\"" + input;
    TmuxSession session(options);
    session.type("myx");
    ASSERT_TRUE(shows(session, 0, "myx", {3, 0}));
    session.keys({"BSpace", "Home", "IC"});
    session.type("a ");
    ASSERT_TRUE(shows(session, 0, "a my", {2, 0}));
    session.keys({"Enter"});
    ASSERT_TRUE(shows(session, 0, "a my", {0, 1}));
    session.keys({"Enter"});
    ASSERT_TRUE(session.waitFinished());
    EXPECT_EQ(readFile(session.dir() / "out"), dialog("a my", ""));
    EXPECT_EQ(session.screen()[1], "");
    EXPECT_EQ(session.cursor(), (std::pair{0, 2}));
    EXPECT_EQ(session.exitStatus(), "0\n");
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
  }
}

TEST(Redirected, ABreakWithOutputToAFileLeavesTheTerminalOnAFreshRow) {
  TmuxSession::Options options;
  options.command = "\"$KORVANE\" > \"$DIR/out\"";
  TmuxSession session(options);
  session.type("hello");
  session.keys({"Left", "Left"});
  ASSERT_TRUE(shows(session, 0, "hello", {3, 0}));
  session.keys({"C-c"});
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  EXPECT_EQ(session.screen()[0], "hello");
  EXPECT_EQ(session.cursor(), (std::pair{0, 1}));
  EXPECT_EQ(readFile(session.dir() / "out"), banner() + oldPrompt + "*Break*");
  EXPECT_EQ(session.exitStatus(), "0\n");
  EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

TEST(Redirected, InputFromAPipeIsShownWhileReadAndTheInterruptKeyBreaks) {
  TmuxSession::Options options;
  options.command = "\"$KORVANE\" < \"$DIR/in\"";
  options.inputPipe = true;
  TmuxSession session(options);
  ASSERT_TRUE(shows(session, 3, oldPromptRow, {12, 3}));
  session.feed("a,b\r\n");
  ASSERT_TRUE(shows(session, 6, oldPromptRow, {12, 6}));
  auto rows = session.screen();
  EXPECT_EQ(rows[3], oldPrompt + "a,b");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], "Redo from start");

  session.feed("xyz\b");
  ASSERT_TRUE(shows(session, 6, oldPrompt + "xy", {14, 6}));
  // The terminal is left as it is, so its interrupt key sends SIGINT: a break at the prompt.
  session.keys({"C-c"});
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  rows = session.screen();
  // The terminal itself may echo the key as ^C before the program writes.
  EXPECT_TRUE(rows[6] == oldPrompt + "xy*Break*" || rows[6] == oldPrompt + "xy^C*Break*")
      << rows[6];
  EXPECT_EQ(rows[7], "");  // no end prompt: the input is not the console
  EXPECT_EQ(session.exitStatus(), "0\n");
  EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// An end signal with one stream redirected: the terminal that showed the typing is left on a
// fresh row, and a redirected output gets nothing more.
TEST(Redirected, AnEndSignalLeavesTheTerminalThatShowedTheTypingOnAFreshRow) {
  struct Case {
    std::string command;
    int signal;
    bool inputFromPipe;
    std::size_t row;  // where the typing shows
    std::string shown;
  } cases[] = {
      {"\"$KORVANE\" > \"$DIR/out\"", SIGTERM, false, 0, "xy"},
      {"\"$KORVANE\" < \"$DIR/in\"", SIGQUIT, true, 3, oldPrompt + "xy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    TmuxSession::Options options;
    options.command = c.command;
    options.inputPipe = c.inputFromPipe;
    TmuxSession session(options);
    const int row = static_cast<int>(c.row);
    if (c.inputFromPipe) {
      ASSERT_TRUE(shows(session, 3, oldPromptRow, {12, 3}));
      session.feed("xyz\b");  // the Backspace ends the group, which is then shown
    } else {
      // Typed once the program holds the terminal, so that the terminal itself echoes nothing.
      ASSERT_TRUE(session.waitFor([&] { return session.paneModes() != session.modesBefore(); }));
      session.type("xy");
    }
    ASSERT_TRUE(shows(session, c.row, c.shown, {static_cast<int>(c.shown.size()), row}));
    kill(session.programPid(), c.signal);
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.screen()[c.row], c.shown);
    EXPECT_EQ(session.cursor(), (std::pair{0, row + 1}));
    EXPECT_EQ(session.exitStatus(), "0\n");
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
    if (!c.inputFromPipe) {
      EXPECT_EQ(readFile(session.dir() / "out"), banner() + oldPrompt);
    }
  }
}

}  // namespace
}  // namespace korvane::testing
