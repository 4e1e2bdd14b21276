// Memory that runs out at any request of a whole run on a terminal: the run never aborts, ends
// with status 0 and the terminal's modes as they were before it, and shows what it got to, then
// the report of error 7, or, where not even an error could be raised, one plain line.
#include "support/runs/allocation_sweep.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "support/reference.h"
#include "support/runs/whole_run.h"
#include "terminal/tmux_session.h"

namespace korvane::testing {
namespace {

struct TerminalRun {
  std::string screen;  // every byte the program wrote to its terminal
  bool exitedWithZero = false;
  bool modesKept = false;
  bool timedOut = false;
};

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

// Runs korvane behind `prefix` on a pseudo-terminal of its own, in `dir`: each prompt is answered
// once it shows, and the end prompt is pressed until the program has ended.
TerminalRun runOnTerminal(const std::vector<std::string>& prefix, const std::filesystem::path& dir,
                          const std::string& source, const std::string& target) {
  TerminalRun run;
  int master = -1;
  int slave = -1;
  winsize size{24, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return run;
  termios before{};
  tcgetattr(slave, &before);
  std::vector<std::string> words = prefix;
  words.insert(words.begin() + 1, std::string("TERM=") + TmuxSession::tmuxTerm);
  words.emplace_back(KORVANE_BINARY);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(master);
    if (chdir(dir.c_str()) != 0 || login_tty(slave) != 0) _exit(127);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  bool sourceSent = false;
  bool targetSent = false;
  int status = 0;
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    pollfd output{master, POLLIN, 0};
    if (poll(&output, 1, 10) == 1) {
      char buffer[4096];
      ssize_t got = read(master, buffer, sizeof buffer);
      if (got > 0) run.screen.append(buffer, static_cast<std::size_t>(got));
    }
    auto send = [&](const std::string& bytes) {
      [[maybe_unused]] ssize_t put = write(master, bytes.data(), bytes.size());
    };
    if (!sourceSent && run.screen.find("Old file  : ") != std::string::npos) {
      send(source + "\r");
      sourceSent = true;
    }
    if (!targetSent && run.screen.find("New file  : ") != std::string::npos) {
      send(target + "\r");
      targetSent = true;
    }
    // Keys pressed during the end prompt's pause are dropped: press until one is taken.
    if (run.screen.find("Hit any key to return to system") != std::string::npos) send("x");
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (std::chrono::steady_clock::now() > limit) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      run.timedOut = true;
      break;
    }
  }
  for (;;) {  // what is still on its way
    pollfd output{master, POLLIN, 0};
    char buffer[4096];
    ssize_t got = poll(&output, 1, 0) == 1 ? read(master, buffer, sizeof buffer) : 0;
    if (got <= 0) break;
    run.screen.append(buffer, static_cast<std::size_t>(got));
  }
  termios after{};
  run.modesKept = tcgetattr(slave, &after) == 0 && sameModes(before, after);
  run.exitedWithZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  close(master);
  close(slave);
  return run;
}

const std::string font = testing::headerOf("HEADER123") + std::string(128 * 2 + 5, '1');

// One run in a scratch directory of its own, with what it left as the target.
struct SweepRun {
  TerminalRun run;
  std::string target;
};
SweepRun sweepRun(const std::vector<std::string>& prefix) {
  ScratchDir dir;
  writeFile(dir / "FONT.PFN", font);
  SweepRun result{runOnTerminal(prefix, dir.path(), "font.pfn", "out.cpf"), {}};
  result.target = readFile(dir / "OUT.CPF");
  return result;
}

TEST(AllocationSweepOnATerminal, EveryRequestThatFailsEndsTheRunWithTheModesSetBack) {
  if (failingAllocation(AllocationFailure::one, 0).empty()) {
    GTEST_SKIP() << "no failing allocator in this build";
  }
  ScratchDir counted;
  const std::string count = (counted / "count").string();
  const SweepRun whole = sweepRun(failingAllocation(AllocationFailure::one, 0, count));
  ASSERT_TRUE(whole.run.exitedWithZero && whole.run.modesKept) << whole.run.screen;
  ASSERT_NE(whole.run.screen.find("  3 Letters converted"), std::string::npos) << whole.run.screen;
  const unsigned long requests = std::stoul(readFile(count));

  struct Job {
    std::string what;
    std::vector<std::string> prefix;
  };
  std::vector<Job> jobs;
  for (AllocationFailure failure : {AllocationFailure::one, AllocationFailure::fromThere}) {
    for (unsigned long k = 1; k <= requests + 1; ++k) {
      jobs.push_back(
          {(failure == AllocationFailure::one ? "request " : "from request ") + std::to_string(k),
           failingAllocation(failure, k)});
    }
  }
  // Each run waits out the end prompt's pause: several at a time, each on a terminal and in a
  // directory of its own.
  constexpr std::size_t together = 8;
  for (std::size_t first = 0; first < jobs.size(); first += together) {
    std::vector<std::future<SweepRun>> running;
    for (std::size_t i = first; i < std::min(jobs.size(), first + together); ++i) {
      running.push_back(std::async(std::launch::async, sweepRun, jobs[i].prefix));
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
      SCOPED_TRACE(jobs[first + i].what);
      const SweepRun result = running[i].get();
      const TerminalRun& run = result.run;
      EXPECT_FALSE(run.timedOut) << run.screen;
      EXPECT_TRUE(run.exitedWithZero) << run.screen;
      EXPECT_TRUE(run.modesKept) << run.screen;
      const bool converted = run.screen.find("  3 Letters converted") != std::string::npos;
      const bool reported =
          run.screen.find("Out of memory in module KORVANE  at address ") != std::string::npos;
      const bool lastResort = run.screen.find(lastResortLine.substr(0, 22)) != std::string::npos;
      EXPECT_EQ(int{converted} + int{reported} + int{lastResort}, 1) << run.screen;
      if (converted) {
        EXPECT_EQ(result.target, whole.target);
      }
    }
  }
}

}  // namespace
}  // namespace korvane::testing
