// Whole runs of the built program with both standard streams redirected: the bytes it writes and
// its exit status, for the dialog up to the two answers.
#include <gtest/gtest.h>

#include "support/whole_run.h"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::RunOptions;
using testing::ScratchDir;

const std::string banner = "\r\nKORVANE ver.1.0\r\n\r\n";
const std::string oldPrompt = "Old file  : ";
const std::string newPrompt = "New file  : ";

std::string report(const std::string& message) {
  return "\r\n" + message + " in module KORVANE  at address ";
}

// Runs in an empty scratch directory, so that a run that got as far as the files would show.
struct ScratchRun {
  explicit ScratchRun(const std::string& input) {
    RunOptions options;
    options.workingDir = dir.path();
    auto result = runKorvane(input, options);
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
      {"\r\r\n", banner + oldPrompt + "\r\n" + newPrompt + "\r\n"},
      {"a.pfn\r\n\r\n", banner + oldPrompt + "a.pfn\r\n" + newPrompt + "\r\n"},
      {"\r\nb.cpf\r\n", banner + oldPrompt + "\r\n" + newPrompt + "b.cpf\r\n"},
      {"   \r\"\"\r", banner + oldPrompt + "   \r\n" + newPrompt + "\"\"\r\n"},
      {"\"\r  \r", banner + oldPrompt + "\"\r\n" + newPrompt + "  \r\n"},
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
              banner + oldPrompt + c.answer + redo + oldPrompt + "\r\n" + newPrompt + "\r\n")
        << c.answer;
    EXPECT_EQ(run.exitStatus, 0);
  }
}

TEST(DialogRun, EditingBytesActLikeTheirKeys) {
  struct Case {
    const char* what;
    std::string typed;
    std::string line;  // the finished line, as echoed
    std::string bells = "";
  } cases[] = {
      {"overwrite by default", "abc\x0Bx", "xbc"},
      {"ctrl+r inserts", "abc\x0B\x12x", "xabc"},
      {"ctrl+k ends insert mode", "abc\x12\x0Bx", "xbc"},
      {"ctrl+n to the end", "abc\x0B\x0Ex", "abcx"},
      {"backspace at the start", "abc\x0B\x08", "bc"},
      {"ctrl+\\ at the end adds a blank", "abc\x1C", "abc "},
      {"tab at position 3", "abc\x09|", "abc     |"},
      {"tab at position 8", "abcdefgh\x09|", "abcdefgh        |"},
      {"escape empties", "abc\x1B" "de", "de"},
      {"ctrl+u empties", "abc\x15" "de", "de"},
      {"ctrl+e deletes to the end", "abcdef\x1D\x1D\x1D\x05", "abc"},
      {"ctrl+b to the word before", "ab cd\x02X", "ab Xd"},
      {"ctrl+f to the next word", "ab cd\x0B\x06X", "ab Xd"},
      {"ctrl+] one left", "abc\x1DX", "abX"},
      {"byte 127 is typed", "a\x7F", "a\x7F"},
      {"beep bytes change nothing", "ab\x07\x0C\x1E\x1F" "c", "abc", "\a\a\a\a"},
  };
  for (const auto& c : cases) {
    ScratchRun run(c.typed + "\r\r");
    EXPECT_EQ(run.output, banner + oldPrompt + c.bells + c.line + "\r\n" + newPrompt + "\r\n")
        << c.what;
  }
}

TEST(DialogRun, LineLimitRefusesWithBell) {
  struct Case {
    const char* what;
    std::string typed;
    std::string line;
    std::string bells;
  } cases[] = {
      {"255 accepted", std::string(255, 'a'), std::string(255, 'a'), ""},
      {"a 256th refused", std::string(255, 'a') + "\x0E" "b", std::string(255, 'a'), "\a"},
      {"a group of 16 refused whole", std::string(250, 'a') + "\x0E" + std::string(16, 'b'),
       std::string(250, 'a'), "\a"},
      {"256 in one run", std::string(256, 'a'), std::string(240, 'a'), "\a"},
  };
  for (const auto& c : cases) {
    ScratchRun run(c.typed + "\r\r");
    EXPECT_EQ(run.output, banner + oldPrompt + c.bells + c.line + "\r\n" + newPrompt + "\r\n")
        << c.what;
  }
}

TEST(DialogRun, NulIsTypedAs254) {
  ScratchRun run(std::string("a\0b\r\r", 5));
  EXPECT_EQ(run.output, banner + oldPrompt + "a\xFE" "b\r\n" + newPrompt + "\r\n");
}

TEST(DialogRun, InputThatEndsInALineReportsInputPastEnd) {
  struct Case {
    const char* what;
    std::string input;
    std::string before;  // the output before the report
  } cases[] = {
      {"empty input", "", banner + oldPrompt},
      {"names separated by a line feed alone", "a.pfn\nb.cpf\n", banner + oldPrompt},
      {"no second answer", "a.pfn\r\n", banner + oldPrompt + "a.pfn\r\n" + newPrompt},
      {"a last line without CR", "a.pfn\r\nb.cpf", banner + oldPrompt + "a.pfn\r\n" + newPrompt},
  };
  for (const auto& c : cases) {
    ScratchRun run(c.input);
    std::string expected = c.before + report("Input past end of file");
    ASSERT_EQ(run.output.substr(0, expected.size()), expected) << c.what;
    std::string address = run.output.substr(expected.size());
    EXPECT_EQ(address.size(), 11u) << c.what;  // SSSS:OOOO and the line end
    EXPECT_EQ(address.substr(4, 1), ":");
    EXPECT_EQ(address.substr(9), "\r\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.touchedNoFile()) << c.what;
  }
}

TEST(DialogRun, CtrlCBreaksWithoutTheTypedText) {
  ScratchRun first("abc\x03");
  EXPECT_EQ(first.output, banner + oldPrompt + "*Break*");
  EXPECT_EQ(first.exitStatus, 0);

  ScratchRun second("a.pfn\r\nxy\x07\x03z\r");
  EXPECT_EQ(second.output, banner + oldPrompt + "a.pfn\r\n" + newPrompt + "\a*Break*");
  EXPECT_TRUE(second.touchedNoFile());
}

TEST(DialogRun, LeavesUnreadInputInTheStream) {
  ScratchDir dir;
  testing::writeFile(dir / "input", "\r\r\nrest");
  // Both answers are read one byte at a time, so the rest of the input is still there for
  // whoever reads the stream next.
  RunOptions options;
  options.workingDir = dir.path();
  options.inputFile = dir / "input";
  options.prefix = {"sh", "-c", "\"$0\"; cat", };
  auto result = runKorvane("", options);
  EXPECT_EQ(result.output, banner + oldPrompt + "\r\n" + newPrompt + "\r\n\nrest");
}

}  // namespace
}  // namespace korvane
