#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/runs/whole_run.h"

namespace korvane::testing {

// The built program run in a shell script inside a tmux pane of its own, on a tmux server of its
// own (its socket in the session's scratch directory, removed with it), so that the screen and the
// cursor can be read as a real terminal emulator shows them. The server is killed, and the program
// with it, when the session ends.
//
// The script records the terminal's modes (stty -g) before and after the program, its exit
// status, and any input left over for the next program, in files of the scratch directory.
class TmuxSession {
 public:
  // tmux's own TERM, which a pane has unless told otherwise.
  static constexpr const char* tmuxTerm = "tmux-256color";

  struct Options {
    int columns = 80;
    int rows = 24;
    std::string term = tmuxTerm;  // TERM inside the pane
    // How the program is started, in sh; "$KORVANE" is the program, "$DIR" the scratch dir.
    std::string command = "\"$KORVANE\"";
    bool ignoreHangUp = false;  // the program starts with SIGHUP ignored, as under nohup
    // Makes "$DIR/in" a named pipe that feed() writes to, for a command that reads from it.
    bool inputPipe = false;
  };

  explicit TmuxSession(const Options& options);
  TmuxSession() : TmuxSession(Options{}) {}
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  const ScratchDir& dir() const { return dir_; }

  // The rows of the pane, trailing blanks removed, and the cursor as {column, row}.
  std::vector<std::string> screen();
  std::pair<int, int> cursor();
  std::string screenDump();  // rows and cursor, for a failure message

  void keys(const std::vector<std::string>& names);  // tmux key names: Home, C-Left, F1
  void type(const std::string& text);                // literal text
  void bytes(const std::string& raw);                // exactly these bytes, as a terminal sends
  void resize(int columns, int rows);
  void feed(const std::string& raw);  // into "$DIR/in"

  // Every byte the pane's program wrote so far.
  std::string output();
  int bells();

  // Waits, bounded, until `done` holds; false when it never did.
  bool waitFor(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

  // The script has finished: the program has ended and the modes after it are recorded.
  bool finished();
  bool waitFinished(std::chrono::milliseconds limit = std::chrono::seconds(10));
  std::string modesBefore() { return readFile(dir_ / "modes-before"); }
  std::string modesAfter() { return readFile(dir_ / "modes-after"); }
  std::string exitStatus() { return readFile(dir_ / "status"); }
  std::string leftOver() { return readFile(dir_ / "leftover"); }
  int programPid();  // 0 when not known yet
  void killPane();

  // The pane terminal's modes now (stty -g), read from outside while the program runs or is
  // stopped.
  std::string paneModes();
  // The size the pane's terminal tells its program, as stty prints it: "rows columns".
  std::string paneSize();

 private:
  std::string tmux(std::vector<std::string> arguments);
  std::string paneStty(const std::string& request);  // stty's answer for the pane's terminal
  void killLeftOver(const std::string& pidFile);

  ScratchDir dir_;
  std::string socket_;
  int inputPipe_ = -1;
};

// A process's state as /proc shows it: 'T' while it is stopped, '?' when it is gone.
char processState(int pid);

// Waits until `row` of the screen reads `text`, and, where one is given, the cursor stands at
// {column, row}; the failure shows the screen.
::testing::AssertionResult shows(TmuxSession& session, std::size_t row, const std::string& text);
::testing::AssertionResult shows(TmuxSession& session, std::size_t row, const std::string& text,
                                 std::pair<int, int> cursor);

}  // namespace korvane::testing
