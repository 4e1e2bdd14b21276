// The raw-mode guard and the keyboard on a pseudo-terminal pair: the test writes to the master
// side what a terminal would send, the program's side reads the slave.
#include "console/host/posix/terminal_keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "console/host/posix/raw_terminal.h"
#include "console/host/posix/signal_watch.h"

namespace korvane {
namespace {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("openpty");
  }
  ~PseudoTerminal() {
    closeMaster();
    close(slave_);
  }
  int slave() const { return slave_; }
  void send(const std::string& bytes) {
    [[maybe_unused]] ssize_t put = write(master_, bytes.data(), bytes.size());
  }
  void closeMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  bool slaveHasInput() {
    pollfd waiting{slave_, POLLIN, 0};
    return poll(&waiting, 1, 0) == 1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag &&
         std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

TEST(RawTerminal, TakesEveryKeyAsItIsTypedAndSetsTheModesBackExactly) {
  PseudoTerminal pty;
  termios found{};
  ASSERT_EQ(tcgetattr(pty.slave(), &found), 0);
  found.c_iflag |= ICRNL | IXON | IXOFF;
  found.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  ASSERT_EQ(tcsetattr(pty.slave(), TCSANOW, &found), 0);
  ASSERT_EQ(tcgetattr(pty.slave(), &found), 0);

  RawTerminal terminal(pty.slave());
  ASSERT_TRUE(terminal.active());
  termios raw{};
  ASSERT_EQ(tcgetattr(pty.slave(), &raw), 0);
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | INLCR | IGNCR | IXON | IXOFF), 0u);
  EXPECT_EQ(raw.c_oflag, found.c_oflag);  // output as it was
  EXPECT_EQ(raw.c_cc[VMIN], 1);

  terminal.restore();
  terminal.restore();
  termios after{};
  ASSERT_EQ(tcgetattr(pty.slave(), &after), 0);
  EXPECT_TRUE(sameModes(after, found));
}

TEST(RawTerminal, LeavesAStreamThatIsNoTerminalAlone) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  RawTerminal terminal(ends[0]);
  EXPECT_FALSE(terminal.active());
  close(ends[0]);
  close(ends[1]);
}

class Keyboard : public ::testing::Test {
 protected:
  Keyboard() : terminal_(pty_.slave()), keyboard_(pty_.slave(), terminal_, signals_) {}

  // The keys of a read that brought keys.
  std::vector<Key> keys() {
    KeysRead read = keyboard_.readKeys();
    EXPECT_EQ(read.outcome, ReadOutcome::data);
    return read.keys;
  }

  PseudoTerminal pty_;
  RawTerminal terminal_;
  SignalWatch signals_;
  TerminalKeyboard keyboard_;
};

TEST_F(Keyboard, TakesWhatIsWaitingAsOneBatch) {
  pty_.send("pasted\x1b[D\x7f\r");
  EXPECT_EQ(keys(), (std::vector<Key>{'p', 'a', 's', 't', 'e', 'd', key::left, key::backspace,
                                      key::enter}));
  pty_.send("\x03\x11\x13\x16\x0f");  // reach the program as bytes, not as the terminal's keys
  EXPECT_EQ(keys(), (std::vector<Key>{key::ctrlC, 17, 19, 22, 15}));
}

TEST_F(Keyboard, TellsALoneEscFromTheStartOfASequence) {
  pty_.send("\x1b");
  EXPECT_EQ(keys(), std::vector<Key>{key::escape});
  pty_.send("\x1b[1;5C");
  EXPECT_EQ(keys(), std::vector<Key>{key::ctrlRight});
}

// Keys typed and not read yet are dropped: the end prompt and the break take only keys typed
// after them.
TEST_F(Keyboard, DiscardingDropsEveryKeyTypedSoFar) {
  pty_.send("typed ahead\x1b[");
  pollfd waiting{pty_.slave(), POLLIN, 0};
  ASSERT_EQ(poll(&waiting, 1, 10000), 1);
  keyboard_.discardTyped();
  EXPECT_FALSE(pty_.slaveHasInput());
  pty_.send("x");
  EXPECT_EQ(keys(), std::vector<Key>{'x'});
}

TEST_F(Keyboard, AnyKeyTakesAWholeSequenceAndLeavesNothing) {
  std::atomic<bool> done{false};
  // Keys pressed during the pause are dropped: go on pressing until one is taken.
  std::thread presser([&] {
    for (int i = 0; i < 100 && !done; ++i) {
      pty_.send("\x1b[A");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  keyboard_.awaitAnyKey();
  done = true;
  presser.join();
  // What the presser sent after the key was taken may be there; the key's own bytes are not.
  std::string left;
  char buffer[64];
  while (pty_.slaveHasInput()) {
    ssize_t got = read(pty_.slave(), buffer, sizeof buffer);
    if (got <= 0) break;
    left.append(buffer, static_cast<std::size_t>(got));
  }
  EXPECT_EQ(left.size() % 3, 0u) << "a part of a sequence was left behind";
}

// The end prompt ends only on a key pressed after it: keys typed ahead are dropped, and so is
// an interrupt that came while nothing was read. One key is pressed once the typed-ahead keys
// are gone; a prompt that ended without it leaves that key unread.
TEST_F(Keyboard, TheEndPromptEndsOnlyOnAKeyPressedAfterIt) {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  for (const bool interrupted : {false, true}) {
    if (interrupted && current.sa_handler == SIG_IGN) GTEST_SKIP() << "SIGINT is ignored here";
    pty_.send("typed ahead");
    pollfd waiting{pty_.slave(), POLLIN, 0};
    ASSERT_EQ(poll(&waiting, 1, 10000), 1);
    if (interrupted) raise(SIGINT);
    std::thread presser([&] {
      while (pty_.slaveHasInput()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      pty_.send("k");
    });
    keyboard_.awaitAnyKey();
    presser.join();
    EXPECT_FALSE(pty_.slaveHasInput())
        << "the end prompt ended before a key, interrupted: " << interrupted;
    EXPECT_FALSE(signals_.takeInterrupt());
    keyboard_.discardTyped();
  }
}

TEST_F(Keyboard, AnInterruptIsReported) {
  struct sigaction current {};
  sigaction(SIGINT, nullptr, &current);
  if (current.sa_handler == SIG_IGN) GTEST_SKIP() << "SIGINT is ignored here";
  pty_.send("x");  // the interrupt comes first, whatever is typed
  raise(SIGINT);
  EXPECT_EQ(keyboard_.readKeys().outcome, ReadOutcome::interrupt);
  EXPECT_EQ(keys(), std::vector<Key>{'x'});
}

TEST_F(Keyboard, ATerminalThatGoesAwayIsTheEndOfInputAndEndsTheEndPrompt) {
  pty_.closeMaster();
  EXPECT_EQ(keyboard_.readKeys().outcome, ReadOutcome::endOfInput);
  keyboard_.awaitAnyKey();  // returns
}

TEST_F(Keyboard, AnEndSignalIsAHangUpAndEndsTheEndPrompt) {
  raise(SIGTERM);
  EXPECT_EQ(keyboard_.readKeys().outcome, ReadOutcome::hangUp);
  keyboard_.awaitAnyKey();  // returns
}

}  // namespace
}  // namespace korvane
