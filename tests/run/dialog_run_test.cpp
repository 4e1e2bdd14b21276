// Whole runs of the built program with both standard streams redirected: the bytes it writes and
// its exit status, for the dialog up to the two answers.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "support/console/key_cases.h"
#include "support/console/transcript.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::banner;
using testing::dialog;
using testing::newPrompt;
using testing::oldPrompt;
using testing::reportStart;
using testing::RunOptions;
using testing::runProgram;
using testing::ScratchDir;

// Runs in an empty scratch directory, so that a run that got as far as the files would show.
struct ScratchRun {
  explicit ScratchRun(const std::string& input) {
    RunOptions options;
    options.workingDir = dir.path();
    auto result = runProgram(input, options);
    output = result.output;
    exitStatus = result.exitStatus;
  }
  bool touchedNoFile() const { return std::filesystem::is_empty(dir.path()); }

  ScratchDir dir;
  std::string output;
  int exitStatus;
};

TEST(DialogRun, EmptyAnswersEndTheRunWithoutTouchingAFile) {
  struct Case {
    std::string input;
    std::string output;
  } cases[] = {
      {"\r\r\n", dialog("", "")},
      {"a.pfn\r\n\r\n", dialog("a.pfn", "")},
      {"\r\nb.cpf\r\n", dialog("", "b.cpf")},
      {"   \r\"\"\r", dialog("   ", "\"\"")},
      {"\"\r  \r", dialog("\"", "  ")},
  };
  for (const auto& c : cases) {
    ScratchRun run(c.input);
    EXPECT_EQ(run.output, c.output) << c.input;
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.touchedNoFile()) << c.input;
  }
}

TEST(DialogRun, RejectedAnswersAreAskedAgain) {
  const std::string redo = "\r\n\r\nRedo from start\r\n";
  struct Case {
    std::string answer;
  } cases[] = {{"a,b"}, {","}, {"\"a b\"c"}, {"\"a\" ,"}, {"x , "}};
  for (const auto& c : cases) {
    ScratchRun run(c.answer + "\r\n\r\r");
    EXPECT_EQ(run.output,
              banner() + oldPrompt + c.answer + redo + oldPrompt + "\r\n" + newPrompt + "\r\n")
        << c.answer;
    EXPECT_EQ(run.exitStatus, 0);
  }
}

// How redirected input holds a key: the byte of its code. The codes are written out rather than
// taken from the keys' numbers, so that a key numbered wrongly in the program shows. Keys without
// a code (Del, Up, F1, ...) cannot come from redirected input, nor can Ctrl+2: a byte 0 is typed
// as 254.
std::optional<char> inputByte(Key k) {
  // clang-format off
  static const std::map<Key, int> codes{
      {key::ctrlLeft, 2},  {key::ctrlC, 3},     {key::ctrlEnd, 5},   {key::ctrlRight, 6},
      {key::bell, 7},      {key::backspace, 8}, {key::tab, 9},       {key::lineFeed, 10},
      {key::home, 11},     {key::formFeed, 12}, {key::enter, 13},    {key::end, 14},
      {key::insert, 18},   {key::ctrlT, 20},    {key::ctrlU, 21},    {key::escape, 27},
      {key::right, 28},    {key::left, 29},     {key::ctrlCaret, 30}, {key::ctrlUnderscore, 31},
  };
  // clang-format on
  if (auto found = codes.find(k); found != codes.end()) return static_cast<char>(found->second);
  if (k > 0 && k < 256) return static_cast<char>(k);  // a typed character
  return std::nullopt;
}

// Every key case that redirected input can hold, as the bytes of a first answer: the bells land
// in the output before the echoed line, which comes whole once its 13 is read.
TEST(DialogRun, KeyCasesAsInputBytes) {
  for (const testing::KeyCase& c : testing::keyCases()) {
    std::string input;
    for (Key k : c.keys) {
      std::optional<char> byte = inputByte(k);
      if (!byte) break;
      input += *byte;
    }
    if (input.size() < c.keys.size()) continue;
    SCOPED_TRACE(c.what);
    std::string expected =
        banner() + oldPrompt + std::string(static_cast<std::size_t>(c.beeps), '\a');
    if (c.outcome == EditOutcome::breakRequested) {
      expected += "*Break*";
    } else {
      if (c.outcome == EditOutcome::editing) input += "\r";
      input += "\r";  // an empty second answer ends the run
      expected += c.line + "\r\n" + newPrompt + "\r\n";
    }
    ScratchRun run(input);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.touchedNoFile());
  }
}

// Not a key case: the same code from the keyboard is Ctrl+2, which beeps.
TEST(DialogRun, NulIsTypedAs254) {
  ScratchRun run(std::string("a\0b\r\r", 5));
  EXPECT_EQ(run.output,
            banner() + oldPrompt + "a" + std::string(1, '\xFE') + "b\r\n" + newPrompt + "\r\n");
}

TEST(DialogRun, InputThatEndsInALineReportsInputPastEnd) {
  struct Case {
    const char* what;
    std::string input;
    std::string before;  // the output before the report
  } cases[] = {
      {"empty input", "", banner() + oldPrompt},
      {"names separated by a line feed alone", "a.pfn\nb.cpf\n", banner() + oldPrompt},
      {"no second answer", "a.pfn\r\n", banner() + oldPrompt + "a.pfn\r\n" + newPrompt},
      {"a last line without CR", "a.pfn\r\nb.cpf", banner() + oldPrompt + "a.pfn\r\n" + newPrompt},
  };
  for (const auto& c : cases) {
    ScratchRun run(c.input);
    std::string expected = c.before + reportStart("Input past end of file");
    ASSERT_EQ(run.output.substr(0, expected.size()), expected) << c.what;
    std::string address = run.output.substr(expected.size());
    EXPECT_EQ(address.size(), 11u) << c.what;  // SSSS:OOOO and the line end
    EXPECT_EQ(address.substr(4, 1), ":");
    EXPECT_EQ(address.substr(9), "\r\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.touchedNoFile()) << c.what;
  }
}

TEST(DialogRun, CtrlCAtTheSecondPromptBreaksWithoutTheTypedText) {
  ScratchRun run("a.pfn\r\nxy\x07\x03z\r");
  EXPECT_EQ(run.output, banner() + oldPrompt + "a.pfn\r\n" + newPrompt + "\a*Break*");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(run.touchedNoFile());
}

TEST(DialogRun, LeavesUnreadInputInTheStream) {
  ScratchDir dir;
  testing::writeFile(dir / "input", "\r\r\nrest");
  // Both answers are read one byte at a time, so the rest of the input is still there for
  // whoever reads the stream next.
  RunOptions options;
  options.workingDir = dir.path();
  options.inputFile = dir / "input";
  options.prefix = {"sh", "-c", "\"$0\"; cat"};
  auto result = runProgram("", options);
  EXPECT_EQ(result.output, dialog("", "") + "\nrest");
}

}  // namespace
}  // namespace korvane
