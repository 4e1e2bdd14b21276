// Stop signals from outside: while the program is stopped the terminal is back in the modes it
// was found in; when it continues, it takes the terminal again and draws its line anew.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/console/transcript.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

// tmux starts its panes with SIGTTIN and SIGTTOU ignored, and a signal ignored at the start
// stays ignored: the program is started with the usual action of each, as a shell's job is.
TmuxSession::Options usualStopSignals() {
  TmuxSession::Options options;
  options.command = "env --default-signal=TSTP,TTIN,TTOU \"$KORVANE\"";
  return options;
}

// Stops the program with `signal` and checks it stopped with the terminal given back; then
// continues it and checks it holds the terminal in its own modes `raw` again.
void stopAndContinue(TmuxSession& session, int signal, const std::string& raw) {
  int pid = session.programPid();
  kill(pid, signal);
  ASSERT_TRUE(session.waitFor([&] { return processState(pid) == 'T'; })) << "it did not stop";
  EXPECT_EQ(session.paneModes(), session.modesBefore());
  kill(pid, SIGCONT);
  ASSERT_TRUE(session.waitFor([&] { return session.paneModes() == raw; }))
      << "it did not take the terminal again";
}

TEST(Stops, AtAPromptTheLineIsDrawnAnewOnAFreshRowAndEditingGoesOn) {
  for (int signal : {SIGTSTP, SIGTTIN, SIGTTOU}) {
    SCOPED_TRACE(strsignal(signal));
    TmuxSession session(usualStopSignals());
    ASSERT_TRUE(shows(session, 3, oldPromptRow, {12, 3}));
    session.type("abc");
    session.keys({"Left"});
    ASSERT_TRUE(shows(session, 3, oldPrompt + "abc", {14, 3}));
    const std::string raw = session.paneModes();
    ASSERT_NE(raw, session.modesBefore());

    stopAndContinue(session, signal, raw);
    // Whatever the shell writes while the program is stopped begins on a row of its own; the
    // prompt and the line come again below, the cursor where it was in the line.
    ASSERT_TRUE(shows(session, 4, oldPrompt + "abc", {14, 4}));
    EXPECT_EQ(session.screen()[3], oldPrompt + "abc");
    session.type("d");  // overwrites the c
    ASSERT_TRUE(shows(session, 4, oldPrompt + "abd", {15, 4}));
    session.keys({"Enter"});
    ASSERT_TRUE(shows(session, 5, newPromptRow, {12, 5}));
    session.keys({"Enter"});
    ASSERT_TRUE(session.waitFinished()) << session.screenDump();
    EXPECT_EQ(session.exitStatus(), "0\n");
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
  }
}

// The end prompt waits for keys too: a stop there gives the terminal back as well, and the wait
// goes on after it, below the prompt drawn again.
TEST(Stops, AtTheEndPromptTheWaitGoesOnAfterTheStop) {
  TmuxSession session(usualStopSignals());
  std::filesystem::create_directory(session.dir() / "fonts");
  ASSERT_TRUE(shows(session, 3, oldPromptRow, {12, 3}));
  const std::string raw = session.paneModes();
  session.type("old.pfn");
  session.keys({"Enter"});
  session.type("fonts");
  session.keys({"Enter"});
  ASSERT_TRUE(shows(session, 8, "Hit any key to return to system", {31, 8}));

  stopAndContinue(session, SIGTSTP, raw);
  // The stop left the prompt's row for a fresh one, and the prompt stands there again.
  ASSERT_TRUE(shows(session, 9, "Hit any key to return to system", {31, 9}));
  EXPECT_EQ(session.screen()[8], "Hit any key to return to system");
  EXPECT_FALSE(session.finished());
  for (int attempt = 0; attempt < 10 && !session.finished(); ++attempt) {
    session.keys({"x"});
    session.waitFinished(std::chrono::seconds(1));
  }
  ASSERT_TRUE(session.waitFinished()) << session.screenDump();
  EXPECT_EQ(session.exitStatus(), "0\n");
  EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

}  // namespace
}  // namespace korvane::testing
