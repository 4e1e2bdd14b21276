/*
 * Exercises a file table over a host that works in a scratch directory and can be told to fail.
 * The tests compare three views of one action: the error number raised, the entry the table keeps
 * under the file number, and the bytes or names found on disk. The host's list of open handles
 * adds a fourth, showing a handle left behind after the table has dropped its entry. A fault is
 * set up before the call it should strike, so the order of those two lines matters. Later tests
 * cover devices, pipes, sockets, huge files and the closing of files when a program ends.
 */
#include "files/file_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <type_traits>

#include "errors/program_end.h"
#include "errors/runtime_error.h"
#include "support/console/recording_end_console.h"
#include "support/file_system/bound_socket.h"
#include "support/file_system/faulty_host.h"
#include "support/file_system/read_only_mount.h"
#include "support/places.h"
#include "support/raised.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::testPlace;

using testing::FaultyHost;
using testing::HostCall;
using testing::raisedError;
using testing::raisedNumber;
using testing::readFile;
using testing::ReadOnlyMount;
using testing::RecordingEndConsole;
using testing::ScratchDir;
using testing::writeFile;

class FileTableTest : public ::testing::Test {
 protected:
  // Gives the real path of a name with no folding. A file the table creates from "font.pfn" must
  // therefore be looked for as "FONT.PFN", while one made by writeFile keeps the spelling given
  // there.
  std::filesystem::path at(const std::string& name) const { return dir.path() / name; }

  // The order of these three members matters: the host is built from the directory's path and the
  // table from the host. They are destroyed in reverse, so the table goes while its host still
  // exists.
  ScratchDir dir;
  FaultyHost host{dir.path()};
  FileTable files{host};
};

TEST_F(FileTableTest, OpeningAMissingNameCreatesItEmpty) {
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 0);
  files.closeFiles({FileNumber{1}}, testPlace);
  // The missing name is created in its folded spelling, which is why the check asks for capitals
  // although the call passed small letters.
  EXPECT_TRUE(std::filesystem::exists(at("FONT.PFN")));
  EXPECT_EQ(std::filesystem::file_size(at("FONT.PFN")), 0u);
  EXPECT_TRUE(host.openHandles().empty());
}

TEST_F(FileTableTest, OpeningAndClosingLeavesAFileAsItWas) {
  std::string bytes(100, 'x');
  bytes[50] = '\0';
  writeFile(at("font.pfn"), bytes);
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.file(FileNumber{1})->access, HostAccess::readWrite);
  EXPECT_FALSE(files.file(FileNumber{1})->isDevice);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 100);
  files.closeFiles({FileNumber{1}}, testPlace);
  EXPECT_EQ(readFile(at("font.pfn")), bytes);
}

TEST_F(FileTableTest, ReadsFillWithZeroBytesPastTheEnd) {
  writeFile(at("font.pfn"), "ABCDE");
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  // Nine bytes are asked of a five-byte file. The letters arrive and the remaining four question
  // marks must turn into zero bytes, so a caller never sees its old buffer contents there.
  std::string header(9, '?');
  files.readAt(FileNumber{1}, 1, header, testPlace);
  EXPECT_EQ(header, std::string("ABCDE\0\0\0\0", 9));
  std::string letter(128, '?');
  // Position 10 lies wholly past the end, which is no error: all 128 bytes come back as zero.
  files.readAt(FileNumber{1}, 10, letter, testPlace);
  EXPECT_EQ(letter, std::string(128, '\0'));
  std::string middle(3, '?');
  // Positions count from 1, so position 2 is offset 1 and the three bytes are BCD.
  files.readAt(FileNumber{1}, 2, middle, testPlace);
  EXPECT_EQ(middle, "BCD");
  std::string empty;
  files.readAt(FileNumber{1}, 1, empty, testPlace);
  EXPECT_TRUE(empty.empty());
}

TEST_F(FileTableTest, WritesLandAtTheirPositionAndNothingElseChanges) {
  files.openFile("new.cpf", FileNumber{1}, testPlace);
  // An empty write at a valid position succeeds and does not extend the file.
  files.writeAt(FileNumber{1}, 1, "", testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 0);
  // Position 10 is offset 9, and 9 + 16 gives the size 25. The nine bytes skipped over read as
  // zero.
  files.writeAt(FileNumber{1}, 10, std::string(16, 'L'), testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 25);  // known at once, nothing held back
  files.closeFiles({FileNumber{1}}, testPlace);
  EXPECT_EQ(readFile(at("NEW.CPF")), std::string(9, '\0') + std::string(16, 'L'));

  writeFile(at("big"), std::string(1000, 'b'));
  files.openFile("big", FileNumber{1}, testPlace);
  // Nine bytes over the start of a 1000-byte file leave the size alone and the other 991 bytes as
  // they were: opening and writing do not truncate.
  files.writeAt(FileNumber{1}, 1, "HEADERHDR", testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 1000);
  // An empty list closes all open files, not none. Other tests rely on this for their clean-up.
  files.closeFiles({}, testPlace);
  EXPECT_EQ(readFile(at("big")), "HEADERHDR" + std::string(991, 'b'));
}

TEST_F(FileTableTest, SizeAndTransfersLeaveEachOtherAlone) {
  writeFile(at("f"), "0123456789");
  files.openFile("f", FileNumber{1}, testPlace);
  std::string two(2, '?');
  files.readAt(FileNumber{1}, 4, two, testPlace);
  ASSERT_EQ(files.fileSize(FileNumber{1}, testPlace), 10);
  // Position 12 is offset 11, one byte past the ten there are. Two bytes from offset 11 end at 13,
  // so the size is 13 and offset 10 is a gap.
  files.writeAt(FileNumber{1}, 12, "ab", testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 13);
  files.readAt(FileNumber{1}, 4, two, testPlace);
  EXPECT_EQ(two, "34");
  // Reads, writes and size queries must not move the handle's own position. Were one of them to
  // seek and leave it moved, this would no longer be 0.
  EXPECT_EQ(::lseek(files.file(FileNumber{1})->handle, 0, SEEK_CUR),
            0);  // the handle's own position
}

TEST_F(FileTableTest, PositionsBelowOneComeBeforeEverything) {
  std::string empty;
  std::string buffer(4, ' ');
  // Neither number 1 nor 7 is open, yet the answer is 63 and not 52: the position is checked
  // before the file number, even with nothing to transfer. INT32_MIN is included because taking 1
  // from it overflows 32 bits.
  for (std::int32_t position : {0, -1, INT32_MIN}) {
    EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{1}, position, empty, testPlace); }), 63);
    EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, position, "", testPlace); }), 63);
    EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{7}, position, buffer, testPlace); }), 63);
  }
}

// A file number and a position are of types apart: handed over in each other's place, or a
// plain number in the file number's place, they do not compile.
template <class... Arguments>
concept readable = requires(FileTable& table, Arguments... arguments) {
  table.readAt(arguments...);
};
template <class... Arguments>
concept writable = requires(FileTable& table, Arguments... arguments) {
  table.writeAt(arguments...);
};
static_assert(readable<FileNumber, std::int32_t, std::string&, Location>);
static_assert(!readable<std::int32_t, FileNumber, std::string&, Location>);
static_assert(!readable<std::int16_t, std::int32_t, std::string&, Location>);
static_assert(writable<FileNumber, std::int32_t, std::string_view, Location>);
static_assert(!writable<std::int32_t, FileNumber, std::string_view, Location>);
static_assert(!writable<std::int16_t, std::int32_t, std::string_view, Location>);
// A plain number needs an explicit FileNumber{...}, and a file number does not turn into a
// position by itself. If both conversions became implicit, the swapped calls above would compile.
static_assert(!std::is_convertible_v<std::int16_t, FileNumber>);
static_assert(!std::is_convertible_v<FileNumber, std::int32_t>);

TEST_F(FileTableTest, NumbersMustBeOpenAndInRange) {
  std::string buffer(4, ' ');
  EXPECT_EQ(raisedNumber([&] { files.fileSize(FileNumber{1}, testPlace); }), 52);
  EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{1}, 1, buffer, testPlace); }), 52);
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "x", testPlace); }), 52);
  // With a valid position, an empty write still needs an open file. Having nothing to write does
  // not skip the check of the number.
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "", testPlace); }), 52);
  EXPECT_EQ(raisedNumber([&] { files.openFile("", FileNumber{1}, testPlace); }), 52);
  for (std::int16_t number : std::initializer_list<std::int16_t>{0, 256, -1}) {
    EXPECT_EQ(raisedNumber([&] { files.openFile("x", FileNumber{number}, testPlace); }), 52)
        << number;
  }
  // 255 is the highest number accepted; the loop above showed 256 refused.
  files.openFile("x", FileNumber{255}, testPlace);
  EXPECT_EQ(raisedNumber([&] { files.openFile("y", FileNumber{255}, testPlace); }), 55);
  // A device name on a free number gives 54. Here 55 wins, so a number already in use is noticed
  // before the device is refused.
  EXPECT_EQ(raisedNumber([&] { files.openFile("lpt1:", FileNumber{255}, testPlace); }), 55);
  // A name that breaks a rule is refused before the number is looked at.
  EXPECT_EQ(raisedNumber([&] { files.openFile("a+b", FileNumber{255}, testPlace); }), 64);
  EXPECT_EQ(raisedNumber([&] { files.openFile("a+b", FileNumber{0}, testPlace); }), 64);
  // Closing passes over numbers that are not open, that lie outside the range, or that come twice.
  // Number 255 is closed at its first mention and the second finds nothing to do.
  files.closeFiles(
      {FileNumber{3}, FileNumber{0}, FileNumber{300}, FileNumber{255}, FileNumber{255}}, testPlace);
  EXPECT_EQ(files.file(FileNumber{255}), nullptr);
  // The refusal with 55 came before the name was created on disk.
  EXPECT_FALSE(std::filesystem::exists(at("Y")));
}

TEST_F(FileTableTest, DeviceNamesAreRefused) {
  // Case makes no difference, and text after the colon does not change the outcome: "LPT2:X" fares
  // like "lpt1:". The PIPE names give 68 where the others give 54.
  struct Case {
    std::string_view name;
    int number;
  } cases[] = {
      {"lpt1:", 54}, {"LPT2:X", 54},          {"kybd:", 54}, {"scrn:", 54}, {"Cons:", 54},
      {"com1:", 54}, {"COM2:9600,N,8,1", 54}, {"lpt3:", 54}, {"PIPE:", 68}, {"pipe:cmd", 68},
  };
  for (const auto& c : cases)
    EXPECT_EQ(raisedNumber([&] { files.openFile(c.name, FileNumber{1}, testPlace); }), c.number)
        << c.name;
  // A number out of range is reported ahead of the device, so this is 52 and not 54.
  EXPECT_EQ(raisedNumber([&] { files.openFile("lpt1:", FileNumber{0}, testPlace); }), 52);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  // Without the colon it is an ordinary name.
  files.openFile("LPT1", FileNumber{1}, testPlace);
  EXPECT_TRUE(std::filesystem::exists(at("LPT1")));
}

TEST_F(FileTableTest, DirectoriesAndMissingDirectories) {
  std::filesystem::create_directory(at("fonts"));
  EXPECT_EQ(raisedNumber([&] { files.openFile("fonts", FileNumber{1}, testPlace); }), 75);
  EXPECT_EQ(raisedNumber([&] { files.openFile(".", FileNumber{1}, testPlace); }), 75);
  EXPECT_EQ(raisedNumber([&] { files.openFile("nothere\\font.pfn", FileNumber{1}, testPlace); }),
            76);
  writeFile(at("plain"), "x");
  // A plain file in a directory's place gives the same 76 as a directory that is missing.
  EXPECT_EQ(raisedNumber([&] { files.openFile("plain\\font.pfn", FileNumber{1}, testPlace); }), 76);
  // The missing directory in front of ".." is never asked for.
  files.openFile("nothere\\..\\fonts\\font.pfn", FileNumber{1}, testPlace);
  // The two parts of the name are treated differently: the existing directory is found although
  // its case differs from the folded FONTS, while the new file is created in capitals.
  EXPECT_TRUE(std::filesystem::exists(at("fonts/FONT.PFN")));
  EXPECT_EQ(files.file(FileNumber{2}), nullptr);
  files.closeFiles({}, testPlace);
  EXPECT_TRUE(host.openHandles().empty());
}

// Where the host refuses to tell whether a name is there, nothing is made for it: a name that
// differs only in case may be there.
TEST_F(FileTableTest, ARefusedLookUpCreatesNothing) {
  writeFile(at("font.pfn"), "font");
  int depth = 0;  // the components of the working directory, looked up first
  // relative_path() leaves out the root, and empty components, such as one after a trailing slash,
  // are not counted. For /tmp/abc the depth is 2.
  for (const auto& part : dir.path().relative_path()) depth += part.empty() ? 0 : 1;
  for (int error : {EACCES, EIO, EMFILE, ENOENT}) {
    for (std::string_view name : {"Font.pfn", "new.cpf"}) {  // neither spelling is there
      host.failCall(HostCall::listDirectory, error);
      // Which number is raised does not matter here, only that the opening fails. Number 1 stays
      // free after each failure, so the next round can use it again.
      EXPECT_NE(raisedNumber([&] { files.openFile(name, FileNumber{1}, testPlace); }), 0)
          << error << name;
      // ENOENT from the exact look-up is the ordinary answer for a name that is not there. The
      // opening would go on from it, so it cannot serve as a refusal.
      if (error == ENOENT) continue;  // the exact look-up's own answer
      // The third argument lets that many look-ups through first. With the working directory's
      // components passed, the fault strikes the look-up of the file name.
      host.failCall(HostCall::lookUp, error, depth);
      EXPECT_NE(raisedNumber([&] { files.openFile(name, FileNumber{1}, testPlace); }), 0)
          << error << name;
    }
  }
  // The single entry is the font.pfn written at the start, so none of the failed openings left a
  // new name behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_EQ(readFile(at("font.pfn")), "font");
  EXPECT_TRUE(host.openHandles().empty());
}

// Where two or more names differ from a component only in case and neither the folded nor the
// typed spelling is there, the opening fails before anything is made or written.
TEST_F(FileTableTest, NamesThatDifferOnlyInCaseAreNotGuessedBetween) {
  writeFile(at("Out.cpf"), "one");
  writeFile(at("oUT.cpf"), "two");
  std::filesystem::create_directory(at("Fonts"));
  std::filesystem::create_directory(at("fONTS"));
  // The three names put the ambiguity in different places: in the file itself, in a directory on
  // the way to a new file, and in a last component that names directories.
  for (std::string_view name : {"out.cpf", "fonts\\new.cpf", "fonts"}) {
    EXPECT_EQ(raisedNumber([&] { files.openFile(name, FileNumber{1}, testPlace); }), 75) << name;
    EXPECT_EQ(files.file(FileNumber{1}), nullptr);
  }
  // Four entries are the two files and two directories made above. A fifth would mean a name was
  // created in spite of the doubt.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 4);
  EXPECT_TRUE(std::filesystem::is_empty(at("Fonts")));
  EXPECT_TRUE(std::filesystem::is_empty(at("fONTS")));
  EXPECT_EQ(readFile(at("Out.cpf")), "one");
  EXPECT_EQ(readFile(at("oUT.cpf")), "two");
  EXPECT_TRUE(host.openHandles().empty());
  files.openFile("oUT.cpf", FileNumber{1}, testPlace);  // the typed spelling picks one
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 3);
}

// A file that may not be written, and one on a medium that takes no writes: each opens for
// reading, reads work, and a write meets the refusal of its kind.
TEST_F(FileTableTest, AFileThatTakesNoWritesOpensForReading) {
  struct Case {
    int refusal;
    // Both cases end with read-only access, yet the later write gives 75 in one and 70 in the
    // other. The reason met while opening must therefore still be known when the write comes.
    int writeNumber;
  } cases[] = {{EACCES, 75}, {EROFS, 70}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    ScratchDir scratch;
    FaultyHost faulty(scratch.path());
    // A host and table of their own keep the list of accessesAsked() to this case's single
    // opening.
    FileTable table(faulty);
    writeFile(scratch / "font.pfn", "read me");
    // Two refusals are needed. The first takes away reading and writing together, the second
    // writing alone, and the third attempt, for reading, goes through.
    faulty.failCall(HostCall::openExisting, c.refusal);
    faulty.failCall(HostCall::openExisting, c.refusal);
    table.openFile("font.pfn", FileNumber{1}, testPlace);
    EXPECT_EQ(faulty.accessesAsked(),
              (std::vector{HostAccess::readWrite, HostAccess::writeOnly, HostAccess::readOnly}));
    EXPECT_EQ(table.file(FileNumber{1})->access, HostAccess::readOnly);
    std::string buffer(4, ' ');
    // Position 4 is offset 3 of "read me", which leaves exactly the four bytes "d me".
    table.readAt(FileNumber{1}, 4, buffer, testPlace);
    EXPECT_EQ(buffer, "d me");
    // An empty write raises nothing even on a file open for reading only; the refusal comes with
    // the first real byte.
    table.writeAt(FileNumber{1}, 1, "", testPlace);
    EXPECT_EQ(raisedNumber([&] { table.writeAt(FileNumber{1}, 1, "x", testPlace); }),
              c.writeNumber);
    EXPECT_NE(table.file(FileNumber{1}), nullptr);
    table.closeFiles({}, testPlace);
    EXPECT_EQ(readFile(scratch / "font.pfn"), "read me");
  }
}

TEST_F(FileTableTest, OnAReadOnlyMount) {
  ReadOnlyMount medium(at("ro"));
  // Mounting takes rights that an ordinary user may lack, so the test is then skipped. When CI
  // runs it as root, a failed mount fails the test, so that it cannot drop out unnoticed.
  if (!medium.failure().empty()) {
    if (std::getenv("CI") != nullptr && geteuid() == 0) FAIL() << medium.failure();
    GTEST_SKIP() << medium.failure();
  }
  // The file has to be in place before the medium turns read-only, since nothing can be written to
  // it afterwards.
  writeFile(at("ro/font.pfn"), "read me");
  ASSERT_TRUE(medium.makeReadOnly());
  files.openFile("ro\\font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.file(FileNumber{1})->access, HostAccess::readOnly);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 7);
  std::string buffer(9, ' ');
  files.readAt(FileNumber{1}, 1, buffer, testPlace);
  EXPECT_EQ(buffer, std::string("read me\0\0", 9));
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "x", testPlace); }), 70);
  files.closeFiles({}, testPlace);
  // An existing file on this medium opens for reading, but a new one would have to be created, so
  // the opening itself fails with 70.
  EXPECT_EQ(raisedNumber([&] { files.openFile("ro\\new.cpf", FileNumber{1}, testPlace); }), 70);
  EXPECT_FALSE(std::filesystem::exists(at("ro/NEW.CPF")));
  EXPECT_EQ(readFile(at("ro/font.pfn")), "read me");
  EXPECT_TRUE(host.openHandles().empty());
}

TEST_F(FileTableTest, AWriteOnlyFileRefusesReading) {
  writeFile(at("font.pfn"), "");
  // One refusal takes away only the combined access; the next attempt, for writing alone,
  // succeeds. A second refusal would lead on to read-only access, as in the test above.
  host.failCall(HostCall::openExisting, EACCES);
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.file(FileNumber{1})->access, HostAccess::writeOnly);
  files.writeAt(FileNumber{1}, 1, "ok", testPlace);
  std::string buffer(2, ' ');
  EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{1}, 1, buffer, testPlace); }), 75);
  // The file is still open at this point, so the bytes must reach the disk with the write and not
  // with the close.
  EXPECT_EQ(readFile(at("font.pfn")), "ok");
}

TEST_F(FileTableTest, AShortWriteClosesTheFileAndKeepsWhatWentIn) {
  files.openFile("font.cpf", FileNumber{1}, testPlace);
  files.writeAt(FileNumber{1}, 1, "HEADER123", testPlace);
  // The next write takes 5 of its 16 bytes. The nine header bytes and five L's stay in the file,
  // although the call raises 61 and closes it.
  host.shortWrite(5);
  EXPECT_EQ(
      raisedNumber([&] { files.writeAt(FileNumber{1}, 10, std::string(16, 'L'), testPlace); }), 61);
  EXPECT_EQ(files.file(FileNumber{1}), nullptr);
  EXPECT_TRUE(host.openHandles().empty());
  EXPECT_EQ(readFile(at("FONT.CPF")), "HEADER123LLLLL");
  files.openFile("font.cpf", FileNumber{1}, testPlace);  // the number is free again
}

// Each condition the host reports gives its run-time error; the report names the caller.
TEST_F(FileTableTest, HostFailuresGiveTheirNumbers) {
  // How far things are prepared before the faults are set: no file, a file on disk, or that file
  // already open as number 1.
  enum class Setup { missing, existing, open };
  enum class Operation { open, size, read, write, close };
  // A fault strikes one kind of host call, after letting the given number of such calls through.
  // "created, gone" uses 1, so its first openExisting passes and the second fails.
  struct Fault {
    HostCall call;
    int error;
    int after = 0;
  };
  // The number depends on the operation as well as on the host's error: ENOSPC gives 67 when
  // creating and 61 when writing, and ENOENT gives 53 when opening but 76 when creating. A new row
  // needs both in view.
  struct Row {
    std::string_view what;
    Setup setup;
    Operation operation;
    std::vector<Fault> faults;
    int number;
    std::string_view message;
    // Tells whether number 1 is still in use after the failure. A full disk closes the file, while
    // other failed reads and writes in the table leave it open.
    bool staysOpen;
  };
  using S = Setup;
  using O = Operation;
  using H = HostCall;
  const std::string_view access = "Path/File access error";
  const std::string_view denied = "Permission denied";
  int depth = 0;  // the components of the working directory, looked up before the name
  for (const auto& part : dir.path().relative_path()) depth += part.empty() ? 0 : 1;
  // clang-format off
  const std::vector<Row> rows = {
      {"not a directory", S::existing, O::open, {{H::openExisting, ENOTDIR}}, 76, "Path not found", false},
      {"denied every access", S::existing, O::open,
       {{H::openExisting, EACCES}, {H::openExisting, EPERM}, {H::openExisting, EACCES}},
       75, access, false},
      {"denied, then gone", S::existing, O::open,
       {{H::openExisting, EACCES}, {H::openExisting, ENOENT}}, 53, "File not found", false},
      {"read-only file system", S::existing, O::open,
       {{H::openExisting, EROFS}, {H::openExisting, EROFS}, {H::openExisting, EROFS}}, 70, denied, false},
      {"a directory", S::existing, O::open, {{H::openExisting, EISDIR}}, 75, access, false},
      {"no free handle", S::existing, O::open, {{H::openExisting, EMFILE}}, 75, access, false},
      {"system handles", S::existing, O::open, {{H::openExisting, ENFILE}}, 75, access, false},
      {"busy program file", S::existing, O::open, {{H::openExisting, ETXTBSY}}, 70, denied, false},
      {"disk trouble", S::existing, O::open, {{H::openExisting, EIO}}, 57, "Device I/O error", false},
      {"no such unit", S::existing, O::open, {{H::openExisting, ENXIO}}, 68, "Device unavailable", false},
      {"no such device", S::existing, O::open, {{H::openExisting, ENODEV}}, 68, "Device unavailable", false},
      {"no medium", S::existing, O::open, {{H::openExisting, ENOMEDIUM}}, 71, "Disk not ready", false},
      {"unknown medium", S::existing, O::open, {{H::openExisting, EMEDIUMTYPE}}, 72, "Disk-media error", false},
      {"timed out", S::existing, O::open, {{H::openExisting, ETIMEDOUT}}, 24, "Device timeout", false},
      {"no memory", S::existing, O::open, {{H::openExisting, ENOMEM}}, 7, "Out of memory", false},
      {"anything else", S::existing, O::open, {{H::openExisting, EINVAL}}, 75, access, false},
      {"kind unknown", S::existing, O::open, {{H::handleKind, EIO}}, 57, "Device I/O error", false},
      {"path not a directory", S::missing, O::open, {{H::lookUp, ENOTDIR, depth}}, 76, "Path not found", false},
      {"directory full", S::missing, O::open, {{H::createEmpty, ENOSPC}}, 67, "Too many files", false},
      {"entry quota", S::missing, O::open, {{H::createEmpty, EDQUOT}}, 67, "Too many files", false},
      {"creation denied", S::missing, O::open, {{H::createEmpty, EACCES}}, 75, access, false},
      {"directory gone", S::missing, O::open, {{H::createEmpty, ENOENT}}, 76, "Path not found", false},
      {"read-only, created", S::missing, O::open, {{H::createEmpty, EROFS}}, 70, denied, false},
      {"created, gone", S::missing, O::open, {{H::openExisting, ENOENT, 1}}, 53, "File not found", false},
      {"size not known", S::open, O::size, {{H::size, EIO}}, 63, "Bad record number", true},
      {"size refused", S::open, O::size, {{H::size, EBADF}}, 63, "Bad record number", true},
      {"read not placed", S::open, O::read, {{H::read, ESPIPE}}, 63, "Bad record number", true},
      {"read past the host's offsets", S::open, O::read, {{H::read, EOVERFLOW}}, 63, "Bad record number", true},
      {"read failed", S::open, O::read, {{H::read, EIO}}, 57, "Device I/O error", true},
      {"read locked", S::open, O::read, {{H::read, EAGAIN}}, 70, denied, true},
      {"read refused", S::open, O::read, {{H::read, EBADF}}, 75, access, true},
      {"read without medium", S::open, O::read, {{H::read, ENOMEDIUM}}, 71, "Disk not ready", true},
      {"write not placed", S::open, O::write, {{H::write, EINVAL}}, 63, "Bad record number", true},
      {"disk full", S::open, O::write, {{H::write, ENOSPC}}, 61, "Disk full", false},
      {"quota full", S::open, O::write, {{H::write, EDQUOT}}, 61, "Disk full", false},
      {"size limit", S::open, O::write, {{H::write, EFBIG}}, 61, "Disk full", false},
      {"write failed", S::open, O::write, {{H::write, EIO}}, 57, "Device I/O error", true},
      {"write protected", S::open, O::write, {{H::write, EROFS}}, 70, denied, true},
      {"write refused", S::open, O::write, {{H::write, EBADF}}, 75, access, true},
      {"close failed", S::open, O::close, {{H::close, EIO}}, 57, "Device I/O error", false},
      {"close refused", S::open, O::close, {{H::close, EBADF}}, 75, access, false},
  };  // clang-format on

  for (const Row& row : rows) {
    // Each row gets a fresh directory, host and table, so a fault that was not used up or a file
    // left open cannot reach the next row.
    ScratchDir scratch;
    FaultyHost faulty(scratch.path());
    FileTable table(faulty);
    if (row.setup != Setup::missing) writeFile(scratch.path() / "font.pfn", "0123456789");
    // This opening comes before the faults are set, so they strike the operation being tested and
    // not its preparation.
    if (row.setup == Setup::open) table.openFile("font.pfn", FileNumber{1}, testPlace);
    for (const Fault& fault : row.faults) faulty.failCall(fault.call, fault.error, fault.after);

    // The preparation passes testPlace, but the failing call passes this location. The report must
    // show it as 0012:0034, so the place comes from the call that failed.
    constexpr Location here{0x0012, 0x0034};
    auto error = raisedError([&] {
      std::string buffer(4, ' ');
      switch (row.operation) {
        case Operation::open: table.openFile("font.pfn", FileNumber{1}, here); break;
        case Operation::size: table.fileSize(FileNumber{1}, here); break;
        case Operation::read: table.readAt(FileNumber{1}, 1, buffer, here); break;
        case Operation::write: table.writeAt(FileNumber{1}, 1, "data", here); break;
        case Operation::close: table.closeFiles({FileNumber{1}}, here); break;
      }
    });
    // The checks below dereference the error, so a row that raised nothing has to stop the test
    // here.
    ASSERT_TRUE(error) << row.what;
    EXPECT_EQ(error->errorNumber, row.number) << row.what;
    EXPECT_EQ(reportLine(*error).text(),
              std::string(row.message) + " in module KORVANE  at address 0012:0034")
        << row.what;
    // The table's entry and the host's handle are checked separately and must agree. An entry
    // dropped without closing its handle would pass this line and fail the next.
    EXPECT_EQ(table.file(FileNumber{1}) != nullptr, row.staysOpen) << row.what;
    EXPECT_EQ(faulty.openHandles().size(), row.staysOpen ? 1u : 0u) << row.what;
  }
}

TEST_F(FileTableTest, AFailedCloseFreesItsNumberAndLeavesTheRestOpen) {
  files.openFile("a", FileNumber{1}, testPlace);
  files.openFile("b", FileNumber{2}, testPlace);
  files.openFile("c", FileNumber{3}, testPlace);
  // The first close goes through and the second fails. Files close in the order listed, so 3 is
  // closed, 2 fails, and 1 is not reached.
  host.failCall(HostCall::close, EIO, 1);
  EXPECT_EQ(raisedNumber([&] {
              files.closeFiles({FileNumber{3}, FileNumber{2}, FileNumber{1}}, testPlace);
            }),
            57);
  EXPECT_EQ(files.file(FileNumber{3}), nullptr);
  // The failing number is free as well: its entry is gone although its close reported trouble.
  EXPECT_EQ(files.file(FileNumber{2}), nullptr);
  EXPECT_NE(files.file(FileNumber{1}), nullptr);
  files.closeFiles({}, testPlace);
  EXPECT_TRUE(host.openHandles().empty());
}

// A close that a signal interrupted has released the handle and lost nothing; a close that
// reports trouble with the disk is reported.
TEST_F(FileTableTest, AnInterruptedCloseIsNoFailure) {
  // A full disk reported by the close gives 75, not the 61 that a write would raise for the same
  // ENOSPC.
  struct Case {
    int error;
    int number;  // 0: no failure
  } cases[] = {{EINTR, 0}, {EIO, 57}, {ENOSPC, 75}, {EDQUOT, 75}};
  for (const Case& c : cases) {
    // Each round opens the same number again, which works only because the close before it freed
    // the number, whether or not it raised.
    files.openFile("font.cpf", FileNumber{1}, testPlace);
    files.writeAt(FileNumber{1}, 1, "data", testPlace);
    host.failCall(HostCall::close, c.error);
    EXPECT_EQ(raisedNumber([&] { files.closeFiles({FileNumber{1}}, testPlace); }), c.number)
        << c.error;
    EXPECT_EQ(files.file(FileNumber{1}), nullptr) << c.error;
    EXPECT_TRUE(host.openHandles().empty()) << c.error;
  }
  EXPECT_EQ(readFile(at("FONT.CPF")), "data");
}

TEST_F(FileTableTest, CharacterDevicesKeepAnExtentInsteadOfPositions) {
  files.openFile("\\dev\\null", FileNumber{1}, testPlace);
  ASSERT_NE(files.file(FileNumber{1}), nullptr);
  EXPECT_TRUE(files.file(FileNumber{1})->isDevice);
  EXPECT_FALSE(files.file(FileNumber{1})->isConsoleOutput);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 0);
  // A device has no size of its own, so the table keeps the furthest position written. Three bytes
  // from position 100 fill 100 to 102, hence 102.
  files.writeAt(FileNumber{1}, 100, "abc", testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 102);
  std::string buffer(4, '?');
  // The null device delivers nothing, so the buffer is filled with zero bytes as past the end of a
  // file. Reading leaves the extent unchanged.
  files.readAt(FileNumber{1}, 1, buffer, testPlace);
  EXPECT_EQ(buffer, std::string(4, '\0'));
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 102);
  // Two bytes from INT32_MAX would end one past the largest 32-bit position, so this gives 63. A
  // single byte ends exactly on it and is accepted.
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, INT32_MAX, "ab", testPlace); }), 63);
  files.writeAt(FileNumber{1}, INT32_MAX, "a", testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), INT32_MAX);

  files.openFile("/DEV/FULL", FileNumber{2}, testPlace);
  // Linux answers a write to this device with ENOSPC. On an ordinary file that means 61 and a
  // close; on a device it gives 57 and the file stays open.
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{2}, 1, "x", testPlace); }), 57);
  EXPECT_NE(files.file(FileNumber{2}), nullptr);  // only a file that fills up is closed

  // This fault strikes after the device has been opened on the host, so the failed opening must
  // also release the handle. The last check of the test would show it otherwise.
  host.failCall(HostCall::setUnprocessed, EIO);
  EXPECT_EQ(raisedNumber([&] { files.openFile("\\dev\\zero", FileNumber{3}, testPlace); }), 57);
  EXPECT_EQ(files.file(FileNumber{3}), nullptr);
  files.closeFiles({}, testPlace);
  EXPECT_TRUE(host.openHandles().empty());
}

// A pipe is no character device, and it has neither a size nor positions.
TEST_F(FileTableTest, APipeHasNoSizeToTake) {
  ASSERT_EQ(mkfifo(at("pipe").c_str(), 0666), 0);
  // On Linux a named pipe opened for reading and writing at once does not wait for a partner at
  // the other end, so this call returns.
  files.openFile("pipe", FileNumber{1}, testPlace);
  EXPECT_FALSE(files.file(FileNumber{1})->isDevice);
  EXPECT_EQ(raisedNumber([&] { files.fileSize(FileNumber{1}, testPlace); }), 63);
  std::string buffer(4, ' ');
  EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{1}, 1, buffer, testPlace); }), 63);
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "x", testPlace); }), 63);
  files.closeFiles({}, testPlace);
  EXPECT_TRUE(host.openHandles().empty());
}

TEST_F(FileTableTest, ASocketIsRefusedAsAPipeIs) {
  testing::BoundSocket socket(at("sock"));
  ASSERT_TRUE(socket.bound());
  // Linux refuses to open a socket with ENXIO, which gives 68 in the table of failures above. A
  // socket must give 63 instead, the number a pipe's transfers raise.
  EXPECT_EQ(raisedNumber([&] { files.openFile("sock", FileNumber{1}, testPlace); }), 63);
  EXPECT_EQ(files.file(FileNumber{1}), nullptr);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_TRUE(host.openHandles().empty());
}

TEST_F(FileTableTest, TheConsoleOutputMayTakeOneByteFewer) {
  // Makes the host report devices as the console, so the null device can play that part without a
  // terminal.
  host.treatDevicesAsConsole();
  files.openFile("\\dev\\null", FileNumber{1}, testPlace);
  EXPECT_TRUE(files.file(FileNumber{1})->isConsoleOutput);
  // Two of three bytes go in. One missing byte is tolerated on the console, so this write raises
  // nothing; with two missing, below, it gives 57.
  host.shortWrite(2);
  files.writeAt(FileNumber{1}, 1, "abc", testPlace);
  host.shortWrite(1);
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "abc", testPlace); }), 57);
  EXPECT_NE(files.file(FileNumber{1}), nullptr);
}

// Files of 2^31 bytes or more open and are used below that; their size has no 32-bit position.
TEST_F(FileTableTest, AFileOfTwoGibibytesOrMore) {
  const std::uintmax_t size = (std::uintmax_t{1} << 31) + 10;
  writeFile(at("huge"), "");
  std::error_code failed;
  // Growing an empty file sets its length without writing two gibibytes, provided the file system
  // supports holes. Where it cannot, the test is skipped.
  std::filesystem::resize_file(at("huge"), size, failed);
  if (failed) GTEST_SKIP() << "no sparse file here: " << failed.message();
  files.openFile("huge", FileNumber{1}, testPlace);
  EXPECT_EQ(raisedNumber([&] { files.fileSize(FileNumber{1}, testPlace); }), 63);
  // Up to offset 2^31 - 2, the last one allowed.
  files.writeAt(FileNumber{1}, INT32_MAX - 3, "tail", testPlace);
  std::string buffer(4, '?');
  files.readAt(FileNumber{1}, INT32_MAX - 3, buffer, testPlace);
  EXPECT_EQ(buffer, "tail");
  // A transfer that reaches offset 2^31 is done, then refused.
  std::string across(5, '?');
  // The fifth byte takes the transfer's end to 2^31, one more than a 32-bit position can hold. The
  // buffer is filled all the same, its last byte a zero from the hole.
  EXPECT_EQ(raisedNumber([&] { files.readAt(FileNumber{1}, INT32_MAX - 3, across, testPlace); }),
            63);
  EXPECT_EQ(across, std::string("tail\0", 5));
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, INT32_MAX, "XY", testPlace); }), 63);
  files.closeFiles({}, testPlace);
  std::ifstream in(at("huge"), std::ios::binary);
  // The file is read from where "tail" began. X at position INT32_MAX replaced the "l" and Y
  // followed it, so the six bytes are "tai", "XY" and an untouched zero.
  in.seekg((std::int64_t{1} << 31) - 5);
  std::string tail(6, '?');
  in.read(tail.data(), 6);
  EXPECT_EQ(tail, std::string("taiXY\0", 6));  // both bytes went in before the refusal
}

// Whichever way the program ends, the end hook closes every file still open.
TEST_F(FileTableTest, EveryEndClosesEveryOpenFile) {
  struct End {
    std::string_view what;
    std::function<void()> ending;
  };
  // The endings leave the table in different states. The full disk closes file 2 by itself before
  // the end, so the hook must also cope with a number already gone.
  const std::vector<End> ends = {
      {"normal", [] { endProgram(); }},
      {"break", [] { breakProgram(); }},
      {"error", [this] { files.writeAt(FileNumber{9}, 1, "x", testPlace); }},
      {"full disk",
       [this] {
         host.shortWrite(0);
         files.writeAt(FileNumber{2}, 1, "x", testPlace);
       }},
  };
  for (const End& row : ends) {
    RecordingEndConsole console;
    ProgramEnd end(console);
    end.addEndHook([this] { files.closeFiles({}, testPlace); });
    int status = end.run([&] {
      // All rounds open the same three numbers on one table. A file left open by one ending would
      // make the next round's opening fail.
      files.openFile("one", FileNumber{1}, testPlace);
      files.openFile("two", FileNumber{2}, testPlace);
      files.openFile("\\dev\\null", FileNumber{200}, testPlace);
      row.ending();
    });
    EXPECT_EQ(status, 0) << row.what;
    for (FileNumber number : {FileNumber{1}, FileNumber{2}, FileNumber{200}})
      EXPECT_EQ(files.file(number), nullptr) << row.what;
    EXPECT_TRUE(host.openHandles().empty()) << row.what;
  }
}

TEST_F(FileTableTest, AnEndWhoseCloseFailsReportsItAndClosesTheRest) {
  RecordingEndConsole console;
  ProgramEnd end(console);
  end.addEndHook([this] { files.closeFiles({}, testPlace); });
  end.run([&] {
    files.openFile("one", FileNumber{1}, testPlace);
    files.openFile("two", FileNumber{2}, testPlace);
    // One close is made to fail, and the other file must still be closed. A plain closeFiles call
    // stops at the failing number and leaves the rest open, as an earlier test shows.
    host.failCall(HostCall::close, EIO);
    endProgram();
  });
  // The search text ends before the address, so the check covers the message and the line break in
  // front of it but not the location.
  EXPECT_NE(console.output.find("\r\nDevice I/O error in module KORVANE  at address "),
            std::string::npos);
  EXPECT_TRUE(host.openHandles().empty());
  EXPECT_EQ(files.file(FileNumber{2}), nullptr);
}

}  // namespace
}  // namespace korvane
