// Every way the program ends, seen from the terminal: what is left on the screen, the exit
// status, and the terminal's modes (stty -g) before and after.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/console/transcript.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

void expectLeftAsFound(TmuxSession& session) {
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  EXPECT_EQ(session.exitStatus(), "0\n");
  EXPECT_FALSE(session.modesBefore().empty());
  EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

TEST(Ends, NormalEndOnEmptyAnswers) {
  TmuxSession session;
  ASSERT_TRUE(shows(session, 3, oldPromptRow));
  session.keys({"Enter"});
  ASSERT_TRUE(shows(session, 4, newPromptRow));
  session.keys({"Enter"});
  expectLeftAsFound(session);
  auto rows = session.screen();
  EXPECT_EQ(rows[5], "");  // nothing printed, no end prompt
  EXPECT_EQ(session.cursor(), (std::pair{0, 5}));
}

// The end signals end the run quietly, and leave the terminal as it was found with its cursor
// on a fresh row, where the shell's prompt comes next.
TEST(Ends, EndSignalsAtAPromptEndQuietlyOnAFreshRow) {
  for (int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    TmuxSession session;
    ASSERT_TRUE(shows(session, 3, oldPromptRow));
    session.type("abc");
    session.keys({"Left", "Left"});
    ASSERT_TRUE(shows(session, 3, oldPrompt + "abc"));
    kill(session.programPid(), signal);
    expectLeftAsFound(session);
    auto rows = session.screen();
    EXPECT_EQ(rows[3], oldPrompt + "abc");
    EXPECT_EQ(rows[4], "");  // no break, no report, no end prompt
    EXPECT_EQ(session.cursor(), (std::pair{0, 4}));
  }
}

TEST(Ends, TerminalThatGoesAwayEndsTheProgram) {
  // With SIGHUP ignored (nohup), only the read that fails tells that the terminal is gone.
  TmuxSession::Options options;
  options.ignoreHangUp = true;
  TmuxSession session(options);
  ASSERT_TRUE(shows(session, 3, oldPromptRow));
  int pid = session.programPid();
  session.killPane();
  EXPECT_TRUE(session.waitFor([&] { return kill(pid, 0) != 0; }, std::chrono::seconds(30)))
      << "the program is still running";
}

// An error's end prompt needs a run-time error with both streams on the console: a target name
// that names a directory, which the file table refuses.
TEST(Ends, ErrorEndPromptWaitsForOneKeyAndLeavesNothingBehind) {
  TmuxSession session;
  std::filesystem::create_directory(session.dir() / "fonts");
  ASSERT_TRUE(shows(session, 3, oldPromptRow));
  session.type("old.pfn");
  session.keys({"Enter"});
  session.type("fonts");
  session.keys({"Enter"});
  ASSERT_TRUE(shows(session, 8, "Hit any key to return to system"));
  auto rows = session.screen();
  EXPECT_EQ(rows[4], newPrompt + "fonts");
  EXPECT_EQ(rows[5], "");
  EXPECT_TRUE(rows[6].starts_with(reportText("Path/File access error"))) << rows[6];
  EXPECT_EQ(rows[7], "");
  EXPECT_EQ(session.cursor(), (std::pair{31, 8}));
  EXPECT_FALSE(session.finished());  // it waits

  // A key pressed during the pause is dropped; the prompt takes the first after it, whole.
  for (int attempt = 0; attempt < 10 && !session.finished(); ++attempt) {
    session.keys({"Up"});
    session.waitFinished(std::chrono::seconds(1));
  }
  expectLeftAsFound(session);
  rows = session.screen();
  EXPECT_EQ(rows[8], "Hit any key to return to system");  // nothing echoed
  EXPECT_EQ(session.cursor(), (std::pair{0, 9}));
  EXPECT_EQ(session.leftOver(), "");
}

}  // namespace
}  // namespace korvane::testing
