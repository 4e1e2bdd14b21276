/*
 * Runs the program in a tmux pane and drives it from outside by short tmux and stty commands, each
 * a child process whose standard output is the answer. The constructor writes a shell script,
 * starts it in the pane, and lets it go on only when recording is in place. From then on the
 * script and this class share nothing but files in the scratch directory: process numbers,
 * terminal modes, exit status, and a last file that marks the end. Since the pane changes on its
 * own time, the checks poll with a time limit instead of reading once.
 */
#include "terminal/tmux_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/reference.h"

extern char** environ;

namespace korvane::testing {
namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

TmuxSession::TmuxSession(const Options& options) : socket_((dir_ / "tmux.socket").string()) {
  std::string dir = dir_.path().string();
  writeFile(dir_ / "tmux.conf",
            "set -g status off\n"
            "set -g default-terminal " +
                options.term +
                "\n"
                "set -g history-limit 100\n");
  // The script stops at its read of this pipe, so the pipe has to exist before the pane is
  // started.
  if (mkfifo((dir_ / "go").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
  if (options.inputPipe) {
    // Held open both ways here, so that the program's open does not wait and its reads wait
    // for what feed() writes, never seeing an end.
    if (mkfifo((dir_ / "in").c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    inputPipe_ = open((dir_ / "in").c_str(), O_RDWR | O_CLOEXEC);
  }
  // The program starts only once the pane's output is being recorded.
  std::string script =
      "trap : INT\n"
      "read go < \"$DIR/go\"\n"
      "echo $$ > \"$DIR/script-pid\"\n"
      "stty -g > \"$DIR/modes-before\"\n"
      "sh -c '" +
      std::string(options.ignoreHangUp ? "trap \"\" HUP; " : "") +
      "echo $$ > \"$DIR/pid\"; exec \"$@\"' sh " + options.command +
      "\n"
      "echo $? > \"$DIR/status\"\n"
      "stty -g > \"$DIR/modes-after\"\n"
      "stty -icanon -echo min 0 time 0\n"
      "dd bs=64 count=1 of=\"$DIR/leftover\" 2>/dev/null\n"
      "stty \"$(cat \"$DIR/modes-before\")\"\n"
      "touch \"$DIR/finished\"\n"
      "exec sleep 600\n";  // keeps the pane and its screen as the program left it
  writeFile(dir_ / "run.sh", script);
  // tmux hands this string to a shell, so the paths are quoted; the script then finds them in DIR
  // and KORVANE.
  std::string command = "cd " + shellQuote(dir) + " && env TERM=" + options.term +
                        " DIR=" + shellQuote(dir) + " KORVANE=" + shellQuote(KORVANE_BINARY) +
                        " sh ./run.sh";
  tmux({"-f", (dir_ / "tmux.conf").string(), "new-session", "-d", "-s", "main", "-x",
        std::to_string(options.columns), "-y", std::to_string(options.rows), command});
  // Recording has to be set up before "go" is written below, or the program's first output could
  // be missing from the file.
  tmux({"pipe-pane", "-o", "-t", "main", "cat >> " + shellQuote((dir_ / "output").string())});

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int fd = -1;
  while (fd < 0 && std::chrono::steady_clock::now() < deadline) {
    // Opening a named pipe for writing without blocking fails while nobody has it open for
    // reading. Each failed try therefore means that the script has not reached its read yet, and a
    // script that never starts ends in the exception below instead of a hang.
    fd = open((dir_ / "go").c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (fd < 0) throw std::runtime_error("the pane's script did not start");
  [[maybe_unused]] ssize_t put = write(fd, "go\n", 3);
  close(fd);
  // The inner shell writes its own number and then replaces itself by exec, which keeps the
  // number, so the one read here belongs to the command that was started.
  if (!waitFor([&] { return programPid() != 0; })) throw std::runtime_error("no program started");
}

// Kills a process of this session that is still there: one whose working directory is the
// session's scratch directory, so that a number taken again by another process is left alone.
void TmuxSession::killLeftOver(const std::string& pidFile) {
  std::string text = readFile(dir_ / pidFile);
  int pid = text.empty() ? 0 : std::atoi(text.c_str());
  if (pid <= 0) return;
  std::error_code failed;
  // With the error code given, a process that is already gone makes this fail quietly instead of
  // throwing, which matters because the destructor calls it.
  auto cwd = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", failed);
  if (!failed && cwd == dir_.path()) kill(pid, SIGKILL);
}

TmuxSession::~TmuxSession() {
  // The server goes first, which takes the pane away; the two numbers are then checked for
  // processes that outlived it.
  tmux({"kill-server"});
  killLeftOver("pid");  // gone by now as a rule; never left behind
  killLeftOver("script-pid");
  if (inputPipe_ >= 0) close(inputPipe_);
}

void TmuxSession::feed(const std::string& raw) {
  [[maybe_unused]] ssize_t put = write(inputPipe_, raw.data(), raw.size());
}

int TmuxSession::bells() {
  std::string bytes = output();
  return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\a'));
}

namespace {

// Runs a program to its end and gives what it wrote to standard output.
std::string capture(std::vector<std::string> arguments, const std::vector<std::string>& variables) {
  // These pointers lead into the strings of `arguments`, which must not be changed or moved until
  // the process is started; the list ends with a null pointer.
  std::vector<char*> argv;
  for (auto& word : arguments) argv.push_back(word.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");  // the server keeps none
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The duplicate made as standard output does not inherit the close-on-exec flag, so the child
  // keeps this one end of the pipe and loses the others.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);

  std::vector<std::string> environment = variables;
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the writing end open, the reads below would never see the end of the
  // output.
  close(out[1]);
  std::string result;
  if (failed == 0) {
    char buffer[4096];
    ssize_t got;
    // The output is read to its end before the wait: a child that wrote more than the pipe holds
    // would otherwise block, and both would wait for each other.
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
      result.append(buffer, static_cast<std::size_t>(got));
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(out[0]);
  // Thrown only after the pipe is closed, so a failed start leaks no descriptors.
  if (failed != 0) throw std::runtime_error("cannot start " + arguments.front());
  return result;
}

std::vector<std::string> environmentWithout(std::string_view prefix) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with(prefix)) environment.emplace_back(*variable);
  }
  return environment;
}

}  // namespace

std::string TmuxSession::tmux(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"tmux", "-S", socket_});
  std::vector<std::string> environment = environmentWithout("TMUX");  // not a nested client
  environment.emplace_back("TERM=xterm-256color");  // the client's; the pane gets its own
  return capture(std::move(arguments), environment);
}

std::string TmuxSession::paneStty(const std::string& request) {
  // The pane's terminal is asked for at each call, and stty opens it by that path, so the modes
  // can be read without typing anything into the pane.
  std::string tty = tmux({"display", "-p", "-t", "main", "#{pane_tty}"});
  if (!tty.empty() && tty.back() == '\n') tty.pop_back();
  return capture({"stty", "-F", tty, request}, environmentWithout("TMUX"));
}

std::string TmuxSession::paneModes() { return paneStty("-g"); }

std::string TmuxSession::paneSize() {
  std::string size = paneStty("size");
  if (!size.empty() && size.back() == '\n') size.pop_back();
  return size;
}

char processState(int pid) {
  std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  std::size_t afterName = stat.rfind(") ");  // the name, in brackets, may hold anything
  // The state letter follows the last ") ": for "7 (a) b) T 1" the search from the right skips the
  // bracket inside the name and gives 'T'.
  return afterName == std::string::npos ? '?' : stat[afterName + 2];
}

std::vector<std::string> TmuxSession::screen() {
  std::istringstream text(tmux({"capture-pane", "-p", "-t", "main"}));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) {
    // For a row of blanks alone nothing is found, and npos + 1 wraps to 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

std::pair<int, int> TmuxSession::cursor() {
  std::string text = tmux({"display", "-p", "-t", "main", "#{cursor_x},#{cursor_y}"});
  // Both stay -1 when tmux gives no readable answer, a position no real cursor has.
  int column = -1, row = -1;
  std::sscanf(text.c_str(), "%d,%d", &column, &row);
  return {column, row};
}

std::string TmuxSession::screenDump() {
  std::string dump;
  int number = 0;
  for (const auto& row : screen()) dump += std::to_string(number++) + "|" + row + "|\n";
  auto [column, row] = cursor();
  return dump + "cursor " + std::to_string(column) + "," + std::to_string(row);
}

void TmuxSession::keys(const std::vector<std::string>& names) {
  std::vector<std::string> arguments{"send-keys", "-t", "main"};
  arguments.insert(arguments.end(), names.begin(), names.end());
  tmux(arguments);
}

// With -l tmux looks up no key names: "Enter" arrives as five letters, not as the key.
void TmuxSession::type(const std::string& text) { tmux({"send-keys", "-t", "main", "-l", text}); }

void TmuxSession::bytes(const std::string& raw) {
  std::vector<std::string> arguments{"send-keys", "-t", "main", "-H"};
  // tmux's -H takes each byte as a hexadecimal argument of its own, so the text from hexBytes is
  // split at its blanks.
  std::istringstream codes(hexBytes(raw));
  for (std::string code; codes >> code;) arguments.push_back(code);
  tmux(arguments);
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::output() { return readFile(dir_ / "output"); }

bool TmuxSession::waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The condition is checked before the deadline, so it is tried at least once even with a limit
    // of zero.
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The script creates this file after the status, the later modes and the left-over input are
// written, so once it exists those can be read.
bool TmuxSession::finished() { return std::filesystem::exists(dir_ / "finished"); }

bool TmuxSession::waitFinished(std::chrono::milliseconds limit) {
  return waitFor([&] { return finished(); }, limit);
}

int TmuxSession::programPid() {
  std::string text = readFile(dir_ / "pid");
  return text.empty() ? 0 : std::atoi(text.c_str());
}

void TmuxSession::killPane() { tmux({"kill-pane", "-t", "main"}); }

namespace {

::testing::AssertionResult showsRow(TmuxSession& session, std::size_t row, const std::string& text,
                                    std::optional<std::pair<int, int>> cursor) {
  if (session.waitFor([&] {
        auto rows = session.screen();
        // The size check keeps a short or empty answer from being indexed past its end. Screen and
        // cursor come from two separate tmux calls, so a mismatch between them just leads to
        // another try.
        return rows.size() > row && rows[row] == text && (!cursor || session.cursor() == *cursor);
      })) {
    return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure() << "expected row " << row << " '" << text << "'";
  if (cursor) failure << ", cursor " << cursor->first << "," << cursor->second;
  return failure << "\n" << session.screenDump();
}

}  // namespace

::testing::AssertionResult shows(TmuxSession& session, std::size_t row, const std::string& text) {
  return showsRow(session, row, text, std::nullopt);
}

::testing::AssertionResult shows(TmuxSession& session, std::size_t row, const std::string& text,
                                 std::pair<int, int> cursor) {
  return showsRow(session, row, text, cursor);
}

}  // namespace korvane::testing
