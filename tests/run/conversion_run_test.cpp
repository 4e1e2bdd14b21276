// Whole runs of the converter: both standard streams redirected, the output and the files left
// behind compared byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "conversion/call_sites.h"
#include "conversion/font_layouts.h"
#include "support/console/transcript.h"
#include "support/file_system/bound_socket.h"
#include "support/file_system/read_only_mount.h"
#include "support/reference.h"
#include "support/runs/another_user.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using layout::cpfLetterOffset;
using layout::headerLength;
using layout::pfnLetterOffset;
using testing::bannerText;
using testing::countLines;
using testing::dialog;
using testing::expectedLetterCount;
using testing::headerOf;
using testing::hexBytes;
using testing::korvaneProgram;
using testing::newPrompt;
using testing::oldPrompt;
using testing::readFile;
using testing::referenceTarget;
using testing::report;
using testing::RunOptions;
using testing::runProgram;
using testing::ScratchDir;
using testing::writeFile;

// The header of the sources below.
const std::string header = headerOf("HEADER789");

// The converter asks for the source first and the target second, and a CR LF ends an answer as the
// Enter key would.
std::string answers(const std::string& source, const std::string& target) {
  return source + "\r\n" + target + "\r\n";
}

// What the converter makes of a source, worked out by the reference packing.
std::string convertedBytes(const std::string& source) { return referenceTarget(source).bytes; }

// A fixed seed gives the same pixels on a repeated run, so a failure can be reproduced. The
// expected bytes are worked out from the same string, so the tests do not depend on which pixels
// come up.
std::string randomPixels(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution set(0.4);
  std::string pixels(count, '0');
  for (char& ch : pixels) ch = set(random) ? '1' : '0';
  return pixels;
}

// Needed where the fixture's run() is not used, or where the options get a prefix before they are
// passed on.
RunOptions withDir(const fs::path& workingDir) {
  RunOptions options;
  options.workingDir = workingDir;
  return options;
}

// A fresh fixture, and with it a fresh scratch directory, is made for each test. Runs within one
// test share the directory, which is why the loops below remove the target between runs.
class ConversionRunTest : public ::testing::Test {
 protected:
  testing::RunResult run(const std::string& source, const std::string& target,
                         RunOptions options = {}) {
    // A working directory equal to the test process's own counts as not chosen and is replaced by
    // the scratch directory. Without this a plain run would leave its files where the tests were
    // started. A directory set by the caller, such as "sub" below, is kept.
    if (options.workingDir == fs::current_path()) options.workingDir = dir.path();
    return runProgram(answers(source, target), options);
  }

  ScratchDir dir;
};

TEST_F(ConversionRunTest, ConvertsSourcesOfEverySize) {
  std::vector<std::size_t> sizes;
  // These sources end inside the header, from no byte at all up to a header without a letter.
  for (std::size_t size = 0; size <= headerLength; ++size) sizes.push_back(size);
  // Letter offsets count from 0, so pfnLetterOffset(k) is also the size of a source with exactly k
  // whole letters: pfnLetterOffset(1) is the header and one letter of 128 pixels.
  for (std::size_t k : {1u, 2u, 255u, 256u}) sizes.push_back(pfnLetterOffset(k));
  // Sources whose last letter is cut short: 1 pixel, 127 pixels (one less than a letter) and half
  // a letter.
  for (auto [k, r] : {std::pair{1u, 1u}, {3u, 127u}, {255u, 64u}})
    sizes.push_back(pfnLetterOffset(k) + r);
  // One pixel more than 256 letters, then a source well past that count.
  for (std::size_t size : {pfnLetterOffset(256) + 1, std::size_t{40000}}) sizes.push_back(size);

  for (std::size_t size : sizes) {
    // The length 9 is given because the header text holds a NUL, at which a plain literal would
    // end. The pixels alone are already `size` long, so the substr below has enough to cut from.
    const std::string source =
        headerOf(std::string("HDR\x01\x02\xFF\0hd", 9)) + randomPixels(size, unsigned(size));
    const std::string bytes = source.substr(0, size);
    writeFile(dir / "font.pfn", bytes);
    // A target keeps old bytes beyond the written ones, and the sizes do not only grow: the
    // 256-letter source is followed by one of a letter and a pixel. A leftover target would then
    // show a stale tail.
    fs::remove(dir / "FONT.CPF");
    auto result = run("font.pfn", "font.cpf");
    EXPECT_EQ(result.exitStatus, 0) << size;
    EXPECT_EQ(result.output, dialog("font.pfn", "font.cpf") + countLines(expectedLetterCount(size)))
        << size;
    // The typed name is lower case and no such file is there, so the target is created in the
    // folded upper-case spelling. The source is found as font.pfn.
    EXPECT_EQ(readFile(dir / "FONT.CPF"), convertedBytes(bytes)) << size;
    EXPECT_EQ(readFile(dir / "font.pfn"), bytes) << size;
  }
}

TEST_F(ConversionRunTest, PacksTheExampleGroups) {
  // Positions count from 1, in reading order. Position 1 becomes the highest bit of the packed
  // group and position 32 the lowest, so ones({1}) gives 80000000 and ones({8, 32}) gives
  // 01000001.
  auto ones = [](std::initializer_list<int> at) {
    std::string group(32, '0');
    for (int i : at) group[std::size_t(i - 1)] = '1';
    return group;
  };
  // A group of 32: nine bytes, 22 blanks and a final "1". The escape ends at the x, so the nine
  // are 1, blank, NUL, x, D, E, point, plus and minus. Just the two "1"s set bits, which gives
  // 80000001: the other characters here count as 0 rather than stopping the run.
  const std::string blanksAndLetters = std::string("1 \0xDE.+-", 9) + std::string(22, ' ') + "1";
  // Nine groups of 32, then 96 and 128 ones, make 512 pixels, which is four letters of four
  // groups. A letter packs into 16 bytes.
  const std::string letters = std::string(32, '0') + std::string(32, '1') + ones({1}) + ones({32}) +
                              ones({8, 32}) + ones({16}) + "01111111011111110111111101111111" +
                              "10000000111111111111111111111111" + blanksAndLetters +
                              std::string(32 * 3 + 128, '1');
  const std::string digits = headerOf("123456789");
  writeFile(dir / "examples.pfn", digits + letters);
  auto result = run("examples.pfn", "examples.cpf");
  // Four letters are counted, yet the target holds five: the 32 zero digits at the end of the
  // expected dump are one more letter of 16 zero bytes after the last real one.
  EXPECT_EQ(result.output, dialog("examples.pfn", "examples.cpf") + countLines(4));
  // clang-format off
  EXPECT_EQ(hexBytes(readFile(dir / "EXAMPLES.CPF"), ""),
            hexBytes(digits, "") +
            "00000000" "FFFFFFFF" "80000000" "00000001"
            "01000001" "00010000" "7F7F7F7F" "80FFFFFF"
            "80000001" "FFFFFFFF" "FFFFFFFF" "FFFFFFFF" +
            std::string(32, 'F') + std::string(32, '0'));
  // clang-format on
}

// Both bad letters are 128 characters long, so the letters around them stay aligned. The first has
// its "%" at position 101, in the last group of 32; the second has a whole group of nines, the
// third.
TEST_F(ConversionRunTest, ALetterThatCannotBePackedStopsTheRun) {
  struct Case {
    std::string badLetter;
    std::string message;
  } cases[] = {
      {std::string(100, '1') + "%" + std::string(27, '1'), "Type mismatch"},
      {std::string(64, '0') + std::string(32, '9') + std::string(32, '0'), "Illegal function call"},
  };
  for (const auto& c : cases) {
    const std::string good = std::string(64, '1') + std::string(64, '0');
    // The bad letter is the third of four. The good one after it must not reach the target either.
    writeFile(dir / "font.pfn", header + good + good + c.badLetter + good);
    fs::remove(dir / "FONT.CPF");
    auto result = run("font.pfn", "font.cpf");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.output,
              dialog("font.pfn", "font.cpf") + report(c.message, site::packTargetLetter));
    // A complete run over two letters would add the closing zero letter. Cutting at
    // cpfLetterOffset(2) leaves the header and letters 0 and 1, which is what stands in the file
    // when letter 2 stops the run. Nothing of the bad letter is written, not even the groups
    // before the bad one.
    EXPECT_EQ(readFile(dir / "FONT.CPF"),
              convertedBytes(header + good + good).substr(0, cpfLetterOffset(2)));
  }
}

TEST_F(ConversionRunTest, KeepsWhatAnExistingTargetHoldsBeyondTheWrittenBytes) {
  const std::string source = header + randomPixels(128 * 2, 7);
  writeFile(dir / "font.pfn", source);
  // The old target has to be longer than what is written. Two letters give the header and 3 * 16
  // bytes, the zero letter included, so the old bytes from cpfLetterOffset(3) on must survive.
  const std::string old = randomPixels(500, 8);
  writeFile(dir / "font.cpf", old);
  // Neither name is typed as it stands on the disk. The one file that matches apart from case is
  // taken, so no second, upper-case target may appear.
  auto result = run("FONT.PFN", "Font.Cpf");
  EXPECT_EQ(result.output, dialog("FONT.PFN", "Font.Cpf") + countLines(2));
  EXPECT_EQ(readFile(dir / "font.cpf"), convertedBytes(source) + old.substr(cpfLetterOffset(3)));
  EXPECT_FALSE(fs::exists(dir / "FONT.CPF"));
}

TEST_F(ConversionRunTest, ASourceConvertedIntoItself) {
  // Three whole letters and 5 pixels count as four letters, so header and 5 * 16 bytes are
  // written. That is less than the source holds, and its tail stays because the file is not
  // truncated. Letter k is written at 16 * k after the header but read from 128 * k, so a write
  // does not reach a letter still to be read.
  const std::string source = header + randomPixels(128 * 3 + 5, 9);
  writeFile(dir / "font.pfn", source);
  auto result = run("font.pfn", "font.pfn");
  EXPECT_EQ(result.output, dialog("font.pfn", "font.pfn") + countLines(4));
  const std::string converted = convertedBytes(source);
  EXPECT_EQ(readFile(dir / "font.pfn"), converted + source.substr(converted.size()));
}

TEST_F(ConversionRunTest, AMissingSourceIsCreatedAndConvertedAsEmpty) {
  // The name is in an existing directory, so opening creates the file under its folded name.
  // Compare the missing directory below, which is reported and not made.
  auto result = run("nofont.pfn", "font.cpf");
  EXPECT_EQ(result.output, dialog("nofont.pfn", "font.cpf") + countLines(0));
  EXPECT_EQ(readFile(dir / "NOFONT.PFN"), "");
  EXPECT_TRUE(fs::exists(dir / "NOFONT.PFN"));
  // With no header to copy and no letter to pack, the target is still the header's length in zero
  // bytes plus the closing zero letter.
  EXPECT_EQ(readFile(dir / "FONT.CPF"), std::string(cpfLetterOffset(1), '\0'));
}

TEST_F(ConversionRunTest, NamesAreFormedByTheNameRules) {
  const std::string source = header + randomPixels(128, 10);
  const std::string converted = convertedBytes(source);
  writeFile(dir / "font.pfn", source);
  // The directories must exist beforehand, since a conversion does not make them. Their lower-case
  // names also show that a directory in the path is found in its own spelling while a new file's
  // name is folded.
  fs::create_directories(dir / "a" / "b");
  fs::create_directories(dir / "sub");
  // The formed path may be 129 characters long, the working directory counted.
  const std::size_t room = 129 - (3 + dir.path().string().size() - 1 + 1) - 2;

  // `room` is what 129 leaves after the directory and the "A." in front. For a directory path of
  // 20 characters it is 129 - 23 - 2 = 104, so 104 letters after the point are accepted and 105
  // are refused. A name without a point is split after 8 characters, while nine before a typed
  // point are refused.
  struct Case {
    std::string target;
    fs::path created;  // empty where the name is refused
    // The message reported when the target is opened; empty where the conversion succeeds. It
    // chooses the branch in the loop below.
    std::string failure;
  } cases[] = {
      {"verylongname", "VERYLONG.NAME", ""},
      {"abcdefghij", "ABCDEFGH.IJ", ""},
      {"a/b/../c.pfn", "a/C.PFN", ""},
      {"./x", "X", ""},
      {"sub\\..\\sub\\.\\y.cpf", "sub/Y.CPF", ""},
      {".cpf", ".CPF", ""},
      {"a." + std::string(room, 'x'), "A." + std::string(room, 'X'), ""},
      {"a." + std::string(room + 1, 'x'), "", "Bad file name"},
      {"fontfile1.pfn", "", "Bad file name"},
      {"c:\\..", "", "Bad file name"},
      {"abc*.pfn", "", "Bad file name"},
      {"fo+o", "", "Bad file name"},
      {"lpt1:", "", "Bad file mode"},
      {"KYBD:x", "", "Bad file mode"},
      {"com1:", "", "Bad file mode"},
      {"pipe:", "", "Device unavailable"},
      {"d:font.cpf", "", "Device unavailable"},
      {"d:\\font.cpf", "", "Device unavailable"},
  };
  for (const auto& c : cases) {
    // A default-constructed directory iterator is the end, so the distance is the number of
    // entries in the tree. The same number afterwards shows that a refused name made nothing.
    auto before = std::distance(fs::recursive_directory_iterator(dir.path()), {});
    auto result = run("font.pfn", c.target);
    if (c.failure.empty()) {
      EXPECT_EQ(result.output, dialog("font.pfn", c.target) + countLines(1)) << c.target;
      EXPECT_EQ(readFile(dir / c.created), converted) << c.target;
      // The next case then starts from the same tree, and its own target cannot be mistaken for
      // this one's.
      fs::remove(dir / c.created);
    } else {
      EXPECT_EQ(result.output, dialog("font.pfn", c.target) + report(c.failure, site::openTarget))
          << c.target;
      EXPECT_EQ(std::distance(fs::recursive_directory_iterator(dir.path()), {}), before)
          << c.target;
    }
  }

  // From a directory below: ".." climbs into the working directory's parent.
  auto result = run("..\\font.pfn", "..\\up.cpf", withDir(dir.path() / "sub"));
  // Here run() keeps the directory it was given, so both names are resolved from "sub" and the new
  // target lands beside the source.
  EXPECT_EQ(result.output, dialog("..\\font.pfn", "..\\up.cpf") + countLines(1));
  EXPECT_EQ(readFile(dir / "UP.CPF"), converted);
  // A bad source name stops the run before anything is read.
  result = run("font+.pfn", "z.cpf");
  EXPECT_EQ(result.output,
            dialog("font+.pfn", "z.cpf") + report("Bad file name", site::openSource));
  // The source is opened before the target, so a refusal there leaves the target's name untouched.
  EXPECT_FALSE(fs::exists(dir / "Z.CPF"));
}

TEST_F(ConversionRunTest, DirectoriesAndMissingDirectories) {
  writeFile(dir / "font.pfn", header + randomPixels(128, 11));
  // The directory "fonts" exists but cannot be opened as a file, which is reported differently
  // from the missing directory in the next run.
  fs::create_directory(dir / "fonts");
  auto result = run("font.pfn", "fonts");
  EXPECT_EQ(result.output,
            dialog("font.pfn", "fonts") + report("Path/File access error", site::openTarget));
  result = run("font.pfn", "nothere\\font.cpf");
  EXPECT_EQ(result.output,
            dialog("font.pfn", "nothere\\font.cpf") + report("Path not found", site::openTarget));
  result = run("nothere\\font.pfn", "x.cpf");
  EXPECT_EQ(result.output,
            dialog("nothere\\font.pfn", "x.cpf") + report("Path not found", site::openSource));
  // Neither run may make the missing directory, although a missing source file in an existing
  // directory is created.
  EXPECT_FALSE(fs::exists(dir / "nothere"));
  EXPECT_FALSE(fs::exists(dir / "X.CPF"));
}

TEST_F(ConversionRunTest, CharacterDevicesAsTargets) {
  writeFile(dir / "font.pfn", header + randomPixels(128 * 4, 12));
  // The null device swallows the writes, so the run ends with its normal count. Either slash may
  // separate the directories.
  auto result = run("font.pfn", "\\dev\\null");
  EXPECT_EQ(result.output, dialog("font.pfn", "\\dev\\null") + countLines(4));
  // Linux's /dev/full opens normally and refuses writes for lack of space. The run therefore gets
  // as far as the header, and the refusal is reported as a device error, unlike the "Disk full" of
  // a regular file further down.
  result = run("font.pfn", "/dev/full");
  EXPECT_EQ(result.output,
            dialog("font.pfn", "/dev/full") + report("Device I/O error", site::writeHeader));
}

// A named pipe is neither a file with a size nor a character device. Opened for one direction
// alone, as another user may only, it does not wait for its other end: the run is bounded so that
// a wait shows as a failure.
TEST_F(ConversionRunTest, ANamedPipeHasNoSizeToTake) {
  writeFile(dir / "font.pfn", header + randomPixels(128, 18));
  // The pipe has the folded spelling, so the typed "pipe.pfn" finds it directly.
  ASSERT_EQ(mkfifo((dir / "PIPE.PFN").c_str(), 0644), 0);
  RunOptions bounded = withDir(dir.path());
  // The prefix is the command that the program is started under. KILL cannot be caught or ignored,
  // so a run stuck in an open ends after 30 seconds.
  bounded.prefix = {"timeout", "--signal=KILL", "30"};
  auto result = run("pipe.pfn", "out.cpf", bounded);
  EXPECT_EQ(result.output,
            dialog("pipe.pfn", "out.cpf") + report("Bad record number", site::sizeSource));
  // The source's size is taken before the target is opened, so the failure leaves no target.
  EXPECT_FALSE(fs::exists(dir / "OUT.CPF"));
  // As a target the pipe can be opened, and the run stops at its first write, the header.
  result = run("font.pfn", "pipe.pfn", bounded);
  EXPECT_EQ(result.output,
            dialog("font.pfn", "pipe.pfn") + report("Bad record number", site::writeHeader));

  const testing::AnotherUser another(korvaneProgram());
  if (!another.failure().empty()) GTEST_SKIP() << another.failure();
  // The other user must be able to create files here; otherwise a refused target could hide what
  // the pipe itself does.
  fs::permissions(dir.path(), fs::perms::all);
  RunOptions nobody = another.options(dir.path());
  // The time limit goes in front of the prefix that changes the user, so that it covers the whole
  // command.
  nobody.prefix.insert(nobody.prefix.begin(), bounded.prefix.begin(), bounded.prefix.end());
  result = run("pipe.pfn", "out.cpf", nobody);  // read-only for this user
  EXPECT_EQ(result.output,
            dialog("pipe.pfn", "out.cpf") + report("Bad record number", site::sizeSource));
  EXPECT_EQ(result.exitStatus, 0);
  // Write-only for this user, and nobody reads it: no device to write to.
  ASSERT_EQ(mkfifo((dir / "PIPE.CPF").c_str(), 0600), 0);
  // The mode is set again after mkfifo because the umask takes bits away from the mode given
  // there. The result lets other users write but not read.
  fs::permissions(dir / "PIPE.CPF", fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::add);
  result = run("font.pfn", "pipe.cpf", nobody);
  EXPECT_EQ(result.output,
            dialog("font.pfn", "pipe.cpf") + report("Device unavailable", site::openTarget));
  EXPECT_EQ(result.exitStatus, 0);
}

// A socket is as little a file as a pipe: as source or target it stops the run, and nothing is
// made.
TEST_F(ConversionRunTest, ASocketIsRefusedAsAPipeIs) {
  writeFile(dir / "font.pfn", header + randomPixels(128, 19));
  // The socket is held for the whole test. Unlike the pipe, it is refused at the open itself, for
  // source and target alike.
  testing::BoundSocket socket(dir / "SOCK");
  ASSERT_TRUE(socket.bound());
  auto result = run("sock", "out.cpf");
  EXPECT_EQ(result.output,
            dialog("sock", "out.cpf") + report("Bad record number", site::openSource));
  result = run("font.pfn", "sock");
  EXPECT_EQ(result.output,
            dialog("font.pfn", "sock") + report("Bad record number", site::openTarget));
  // Just font.pfn and SOCK are there, so neither run created a target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 2);
}

// Permissions hold only for a user other than root.
TEST_F(ConversionRunTest, ReadOnlyFilesAsAnotherUser) {
  const testing::AnotherUser another(korvaneProgram());
  if (!another.failure().empty()) GTEST_SKIP() << another.failure();
  const RunOptions nobody = another.options(dir.path());
  // The directory is open to the other user so that new.cpf can be created in it. The refusal of
  // FONT.CPF then comes from that file's own mode.
  fs::permissions(dir.path(), fs::perms::all);
  const std::string source = header + randomPixels(128 * 2, 13);
  writeFile(dir / "font.pfn", source);
  fs::permissions(dir / "font.pfn",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  writeFile(dir / "FONT.CPF", std::string(100, 'x'));
  fs::permissions(dir / "FONT.CPF",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  // A read-only target can still be opened, so the report names the header's write and not the
  // open.
  auto result = run("font.pfn", "font.cpf", nobody);
  EXPECT_EQ(result.output,
            dialog("font.pfn", "font.cpf") + report("Path/File access error", site::writeHeader));
  EXPECT_EQ(readFile(dir / "FONT.CPF"), std::string(100, 'x'));

  result = run("font.pfn", "new.cpf", nobody);
  EXPECT_EQ(result.output, dialog("font.pfn", "new.cpf") + countLines(2));
  EXPECT_EQ(readFile(dir / "NEW.CPF"), convertedBytes(source));
  struct stat status {};
  ASSERT_EQ(stat((dir / "NEW.CPF").c_str(), &status), 0);
  // The owner of the new file shows that the run did not go on as root, for whom the modes above
  // would not count.
  EXPECT_EQ(status.st_uid, 65534u);
  EXPECT_EQ(readFile(dir / "font.pfn"), source);
}

// A directory that another user may enter and write but not list (mode 0733): a name it holds
// neither in the folded spelling nor as typed may be there in another case, so it is reported and
// never created. Those two spellings need no listing.
TEST_F(ConversionRunTest, ADirectoryThatCannotBeListed) {
  const testing::AnotherUser another(korvaneProgram());
  if (!another.failure().empty()) GTEST_SKIP() << another.failure();
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path locked = dir / "locked";
  fs::create_directory(locked);
  const std::string source = header + randomPixels(128 * 7, 16);
  // One source has a lower-case name and the other the folded one, so that both spellings which
  // need no listing can be tried.
  writeFile(locked / "font.pfn", source);
  writeFile(locked / "A.PFN", source);
  const std::string old(300, 'x');
  writeFile(locked / "B.CPF", old);
  // The modes are set outright, so the umask has no say in whether the other user can read and
  // write these files.
  for (const char* name : {"font.pfn", "A.PFN", "B.CPF"}) {
    fs::permissions(locked / name, fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read |
                                       fs::perms::others_write);
  }
  // This comes after the files are in place. Execute permission lets a known name be opened;
  // without read permission the names cannot be enumerated.
  fs::permissions(locked, fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec |
                              fs::perms::others_write | fs::perms::others_exec);
  const RunOptions nobody = another.options(locked);

  // FONT.PFN and Font.pfn are both absent, and font.pfn could be found by listing alone. In a
  // directory that can be listed, this name would have been matched.
  auto result = run("Font.pfn", "out.cpf", nobody);
  EXPECT_EQ(result.output,
            dialog("Font.pfn", "out.cpf") + report("Path/File access error", site::openSource));
  // The source is found as typed, so the run gets one step further and stops at the target. The
  // next run finds its source by the folded spelling instead.
  result = run("font.pfn", "out.cpf", nobody);
  EXPECT_EQ(result.output,
            dialog("font.pfn", "out.cpf") + report("Path/File access error", site::openTarget));
  result = run("a.pfn", "out.cpf", nobody);
  EXPECT_EQ(result.output,
            dialog("a.pfn", "out.cpf") + report("Path/File access error", site::openTarget));
  result = run("a.pfn", "b.cpf", nobody);
  EXPECT_EQ(result.output, dialog("a.pfn", "b.cpf") + countLines(7));

  const std::string converted = convertedBytes(source);
  // Seven letters give the header and 8 * 16 = 128 bytes, fewer than the 300 already there, so the
  // old tail remains.
  EXPECT_EQ(readFile(locked / "B.CPF"), converted + old.substr(converted.size()));
  EXPECT_EQ(readFile(locked / "font.pfn"), source);
  EXPECT_EQ(readFile(locked / "A.PFN"), source);
  EXPECT_EQ(std::distance(fs::directory_iterator(locked), {}), 3);
}

// Names that differ only in case: the folded spelling, else the typed one, else the one name that
// matches; where several match and neither spelling is there, nothing is read, made or written.
TEST_F(ConversionRunTest, NamesThatDifferOnlyInCase) {
  const std::string source = header + randomPixels(128 * 3, 21);
  const std::string converted = convertedBytes(source);
  writeFile(dir / "FONT.PFN", source);
  writeFile(dir / "out.cpf", "mine\n");
  writeFile(dir / "Out.cpf", "keep\n");
  // OUT.CPF does not exist, so the typed out.cpf is taken although Out.cpf matches as well. Its
  // five old bytes are fewer than those written, so no tail is left.
  auto result = run("FONT.PFN", "out.cpf");
  EXPECT_EQ(result.output, dialog("FONT.PFN", "out.cpf") + countLines(3));
  EXPECT_EQ(readFile(dir / "out.cpf"), converted);
  EXPECT_EQ(readFile(dir / "Out.cpf"), "keep\n");

  // A directory of the path: the typed one of two, and never a plain file of its name.
  fs::create_directory(dir / "Fonts");
  fs::create_directory(dir / "fonts");
  // The folded spelling of the directory now belongs to a plain file. A path that stopped at it
  // could not be followed, so the typed spelling has to decide.
  writeFile(dir / "FONTS", "plain");
  writeFile(dir / "Fonts" / "a.pfn", source);
  result = run("Fonts/a.pfn", "fonts\\b.cpf");
  EXPECT_EQ(result.output, dialog("Fonts/a.pfn", "fonts\\b.cpf") + countLines(3));
  EXPECT_EQ(readFile(dir / "fonts" / "B.CPF"), converted);
  EXPECT_EQ(readFile(dir / "FONTS"), "plain");

  const auto entries = [&] {
    return std::distance(fs::recursive_directory_iterator(dir.path()), {});
  };
  writeFile(dir / "Two.pfn", source);
  writeFile(dir / "tWO.pfn", source);
  // Counted after the last file is set up, as the four runs below must leave the number unchanged.
  const auto before = entries();
  struct Case {
    std::string source;
    std::string target;
    Location site;
  };
  // In these names the ambiguous part has neither its folded nor its typed spelling on the disk as
  // the kind of entry needed. For "fONTS", the file FONTS does not count as a directory, which
  // leaves Fonts and fonts. The site tells whether the source or the target was refused.
  const Case ambiguous[] = {
      {"two.pfn", "new.cpf", site::openSource},
      {"FONT.PFN", "OUT.cpf", site::openTarget},
      {"fONTS\\a.pfn", "new.cpf", site::openSource},
      {"FONT.PFN", "fONTs\\new.cpf", site::openTarget},
  };
  for (const Case& c : ambiguous) {
    result = run(c.source, c.target);
    EXPECT_EQ(result.output, dialog(c.source, c.target) + report("Path/File access error", c.site))
        << c.source << " " << c.target;
  }
  EXPECT_EQ(entries(), before);
  EXPECT_EQ(readFile(dir / "out.cpf"), converted);
  EXPECT_EQ(readFile(dir / "Out.cpf"), "keep\n");
}

// A font on a medium that takes no writes converts; a target there is refused.
TEST_F(ConversionRunTest, AFontOnAReadOnlyMedium) {
  testing::ReadOnlyMount medium(dir / "ro");
  if (!medium.failure().empty()) {
    // Under CI as root the mount is expected to work, so a failure there must not pass as a skip.
    // Elsewhere the test is skipped when the medium cannot be set up.
    if (std::getenv("CI") != nullptr && geteuid() == 0) FAIL() << medium.failure();
    GTEST_SKIP() << medium.failure();
  }
  const std::string source = header + randomPixels(128 * 7, 17);
  // Both files must be written before makeReadOnly(), after which the medium takes no more.
  writeFile(dir / "ro" / "font.pfn", source);
  const std::string old(200, 'o');
  writeFile(dir / "ro" / "OLD.CPF", old);
  ASSERT_TRUE(medium.makeReadOnly());

  auto result = run("ro\\font.pfn", "font.cpf");
  EXPECT_EQ(result.output, dialog("ro\\font.pfn", "font.cpf") + countLines(7));
  EXPECT_EQ(readFile(dir / "FONT.CPF"), convertedBytes(source));
  // The target of the first run serves as the source here. An existing file on the medium can be
  // opened and fails at its first write, while new.cpf below cannot be created and so fails at the
  // open.
  result = run("font.cpf", "ro\\old.cpf");
  EXPECT_EQ(result.output,
            dialog("font.cpf", "ro\\old.cpf") + report("Permission denied", site::writeHeader));
  result = run("font.cpf", "ro\\new.cpf");
  EXPECT_EQ(result.output,
            dialog("font.cpf", "ro\\new.cpf") + report("Permission denied", site::openTarget));
  EXPECT_EQ(readFile(dir / "ro" / "OLD.CPF"), old);
  EXPECT_EQ(readFile(dir / "ro" / "font.pfn"), source);
  EXPECT_FALSE(fs::exists(dir / "ro" / "NEW.CPF"));
}

// A file-size limit stands in for a full disk: the bytes that went in stay. The output goes
// through a pipe, out of the limit's reach.
TEST_F(ConversionRunTest, AFullDiskStopsTheRunAndKeepsWhatWasWritten) {
  // A hundred letters would give the header and 101 * 16 bytes, well above the limits below, so
  // the limit is what ends the run.
  const std::string source = header + randomPixels(128 * 100, 14);
  writeFile(dir / "font.pfn", source);
  const std::string converted = convertedBytes(source);
  struct Case {
    int limit;
    Location failingCall;
  } cases[] = {
      {1000, site::writeLetter},                     // a letter half written
      {int(cpfLetterOffset(5)), site::writeLetter},  // a letter refused whole
      {5, site::writeHeader},
  };
  for (const auto& c : cases) {
    // The limit must be met by fresh writes, and bytes left by the case before would show beyond
    // the place where this one stops.
    fs::remove(dir / "FONT.CPF");
    RunOptions limited = withDir(dir.path());
    // For sh -c the first argument after the script is $0, here the program's path. A write
    // starting at the limit also raises SIGXFSZ, which by default ends a process, so the expected
    // report appears only if the program outlives that signal.
    limited.prefix = {"sh", "-c", "prlimit --fsize=" + std::to_string(c.limit) + " \"$0\" | cat"};
    auto result = run("font.pfn", "font.cpf", limited);
    EXPECT_EQ(result.exitStatus, 0) << c.limit;
    EXPECT_EQ(result.output, dialog("font.pfn", "font.cpf") + report("Disk full", c.failingCall))
        << c.limit;
    // The file ends exactly at the limit. With 5 the header itself is cut, and with
    // cpfLetterOffset(5) the letters 0 to 4 are whole.
    EXPECT_EQ(readFile(dir / "FONT.CPF"), converted.substr(0, std::size_t(c.limit))) << c.limit;
  }
}

TEST(ExampleFont, ConvertsAsTheReadmeShows) {
  ScratchDir dir;
  const fs::path examples = fs::path(KORVANE_SOURCE_DIR) / "examples";
  fs::copy_file(examples / "korvane.pfn", dir / "korvane.pfn");
  auto result = runProgram("korvane.pfn\r\nkorvane.cpf\r\n", withDir(dir.path()));
  EXPECT_EQ(result.output, dialog("korvane.pfn", "korvane.cpf") + countLines(7));
  // The target is held against the bytes shipped with the example and then against the reference
  // packing, so a change to one of them alone is noticed.
  EXPECT_EQ(readFile(dir / "KORVANE.CPF"), readFile(examples / "korvane-expected.cpf"));
  EXPECT_EQ(readFile(dir / "KORVANE.CPF"), convertedBytes(readFile(examples / "korvane.pfn")));
}

// The README's example of a failure: in the examples, `mkdir -p fonts`, then a new file name that
// names that directory. Its report, address included, is the one that run prints.
TEST(ExampleFont, FailsAsTheReadmeShows) {
  const std::string readme = readFile(fs::path(KORVANE_SOURCE_DIR) / "README.md");
  const std::string line = report("Path/File access error", site::openTarget);
  // The README shows the screen with plain line feeds. The report starts and ends with CR LF, so
  // two characters are cut at either end: the length shrinks by 4 from offset 2.
  const std::string shown = "$ mkdir -p fonts && ../build/release/korvane\n\n" + bannerText() +
                            "\n\n" + oldPrompt + "korvane.pfn\n" + newPrompt + "fonts\n\n" +
                            line.substr(2, line.size() - 4) + "\n";
  EXPECT_NE(readme.find(shown), std::string::npos) << shown;

  ScratchDir dir;
  fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.pfn", dir / "korvane.pfn");
  fs::create_directory(dir / "fonts");
  // The same failure is then run for real, which ties the text in the README to what the program
  // prints.
  auto result = runProgram("korvane.pfn\r\nfonts\r\n", withDir(dir.path()));
  EXPECT_EQ(result.output,
            dialog("korvane.pfn", "fonts") + report("Path/File access error", site::openTarget));
}

// The bytes of a hex dump in the layouts' manual page, between its begin and end marks: each
// line an offset, then up to 16 bytes in groups of two, then the bytes as text.
std::string pageDump(const std::string& page, const std::string& name) {
  const std::string begin = ".\\\" example " + name + " begin\n";
  const std::string end = ".\\\" example " + name + " end\n";
  const std::size_t from = page.find(begin);
  const std::size_t to = page.find(end);
  // A missing mark gives an empty string, which the size checks of the caller turn into a failure.
  if (from == std::string::npos || to == std::string::npos) return "";
  std::istringstream lines(page.substr(from + begin.size(), to - from - begin.size()));
  std::string bytes;
  for (std::string line; std::getline(lines, line);) {
    // The offset takes the first 10 columns, and the hex part runs to the first double blank after
    // them. A line between the marks must have at least 10 characters, as substr throws when it
    // starts beyond the end.
    const std::string hex = line.substr(10, line.find("  ", 10) - 10);
    std::string digits;
    for (char ch : hex) {
      if (ch != ' ') digits += ch;
    }
    // The blanks between groups are gone by now, so two digits make one byte: "1f0a" gives 1F and
    // 0A. A single digit left over is dropped.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
      bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
  }
  return bytes;
}

// The layouts' manual page shows a one-letter PFN and the CPF korvane makes of it.
TEST(ExampleFont, TheLayoutPagesWorkedExampleIsWhatKorvaneWrites) {
  const std::string page = readFile(fs::path(KORVANE_SOURCE_DIR) / "man" / "korvane-fonts.5");
  const std::string pfn = pageDump(page, "pfn");
  const std::string cpf = pageDump(page, "cpf");
  // With offsets counted from 0, pfnLetterOffset(1) is the end of the only letter. The CPF ends at
  // cpfLetterOffset(2) because the closing zero letter follows the packed one.
  ASSERT_EQ(pfn.size(), pfnLetterOffset(1));
  ASSERT_EQ(cpf.size(), cpfLetterOffset(2));
  // The page's PFN must be the beginning of the shipped example, so the two cannot drift apart.
  EXPECT_EQ(pfn, readFile(fs::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.pfn")
                     .substr(0, pfnLetterOffset(1)));

  ScratchDir dir;
  writeFile(dir / "one.pfn", pfn);
  auto result = runProgram("one.pfn\r\none.cpf\r\n", withDir(dir.path()));
  EXPECT_EQ(result.output, dialog("one.pfn", "one.cpf") + countLines(1));
  // Compared as hex because packed letters are mostly unprintable, and a mismatch should be
  // readable.
  EXPECT_EQ(hexBytes(readFile(dir / "ONE.CPF")), hexBytes(cpf));
}

}  // namespace
}  // namespace korvane
