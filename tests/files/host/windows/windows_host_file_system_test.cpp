// The file table over the Windows host, on the real file system that wine gives.
#include "files/host/windows/windows_host_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

#include "errors/runtime_error.h"
#include "files/file_table.h"
#include "support/places.h"

namespace korvane {
namespace {

using testing::testPlace;
namespace fs = std::filesystem;

// Runs the action and gives the number of the RuntimeError it raises, or 0 if it ends normally.
// Exceptions of other types pass through and fail the test.
int raisedNumber(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.errorNumber;
  }
  return 0;
}

// Paths in the literal form, so that a file named like one of the host's devices is the file.
fs::path literal(const fs::path& path) { return fs::path(R"(\\?\)" + path.string()); }

// Reads in binary, so no line ends are translated. A file that cannot be opened gives an empty
// string, not an error.
std::string readWhole(const fs::path& path) {
  std::ifstream in(literal(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the file is no longer held
// when a test opens it next. Existing content is replaced.
void writeWhole(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each test works in a fresh directory of its own, the process's working directory meanwhile.
class WindowsFileTableTest : public ::testing::Test {
 protected:
  // The random number keeps runs apart that share the temporary directory. The working directory
  // is changed because the tests open bare names, which are resolved against it.
  WindowsFileTableTest() {
    std::random_device random;
    dir = fs::temp_directory_path() / ("korvane-" + std::to_string(random()));
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  // The order matters. Open files and the process's working directory cannot be deleted on
  // Windows, so the files are closed and the directory is left first. Read-only attributes are
  // then cleared, since they too block deletion, and the literal form lets files with device names
  // be removed.
  ~WindowsFileTableTest() override {
    files.closeFiles({}, testPlace);
    fs::current_path(dir.parent_path());
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      SetFileAttributesA(entry.path().string().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    fs::remove_all(literal(dir));
  }

  // The names in the directory, as the host lists them.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      found.push_back(entry.path().filename().string());
    }
    // A directory iterator promises no order, so the names are sorted for comparison.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir;
  // Must stand before the table, which is built from it and destroyed before it.
  WindowsHostFileSystem host;
  FileTable files{host};
};

TEST_F(WindowsFileTableTest, AMissingNameIsCreatedEmptyUnderItsFoldedName) {
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 0);
  EXPECT_FALSE(files.file(FileNumber{1})->isDevice);
  files.closeFiles({FileNumber{1}}, testPlace);
  EXPECT_EQ(names(), std::vector<std::string>{"FONT.PFN"});
}

TEST_F(WindowsFileTableTest, ReadsFillWithZerosPastTheEnd) {
  writeWhole(dir / "FIVE", "abcde");
  files.openFile("five", FileNumber{1}, testPlace);
  std::string header(9, 'x');
  // Positions count from 1 here. Nine bytes from position 1 of a five-byte file are its five bytes
  // and four zeros; the 'x' filling would show any byte left untouched.
  files.readAt(FileNumber{1}, 1, header, testPlace);
  EXPECT_EQ(header, std::string("abcde\0\0\0\0", 9));
  std::string beyond(128, 'x');
  // A read that starts wholly past the end is no error either and gives only zeros.
  files.readAt(FileNumber{1}, 10, beyond, testPlace);
  EXPECT_EQ(beyond, std::string(128, '\0'));
  std::string inside(2, 'x');
  files.readAt(FileNumber{1}, 4, inside, testPlace);
  EXPECT_EQ(inside, "de");
}

TEST_F(WindowsFileTableTest, WritesLandAtTheirPositionsAndNeverShortenTheFile) {
  files.openFile("new", FileNumber{1}, testPlace);
  // Sixteen bytes from position 10 fill positions 10 to 25, so the size becomes 25 and the nine
  // bytes skipped read as zeros.
  files.writeAt(FileNumber{1}, 10, std::string(16, 'p'), testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 25);
  // An empty write leaves the file as it is.
  files.writeAt(FileNumber{1}, 1, "", testPlace);
  files.closeFiles({FileNumber{1}}, testPlace);
  EXPECT_EQ(readWhole(dir / "NEW"), std::string(9, '\0') + std::string(16, 'p'));

  writeWhole(dir / "LONG", std::string(1000, 'z'));
  files.openFile("long", FileNumber{1}, testPlace);
  files.writeAt(FileNumber{1}, 1, "123456789", testPlace);
  files.closeFiles({FileNumber{1}}, testPlace);
  // Nine of the 1000 bytes are replaced and the other 991 stay.
  EXPECT_EQ(readWhole(dir / "LONG"), "123456789" + std::string(991, 'z'));
}

TEST_F(WindowsFileTableTest, AReadOnlyFileOpensForReadingOnly) {
  writeWhole(dir / "RO.PFN", "kept");
  SetFileAttributesA((dir / "RO.PFN").string().c_str(), FILE_ATTRIBUTE_READONLY);
  // Tries whether the host enforces the attribute at all. If this handle opens, the fallback to
  // read-only access cannot be seen, so the test is skipped.
  HANDLE writable = CreateFileA((dir / "RO.PFN").string().c_str(), GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (writable != INVALID_HANDLE_VALUE) {
    CloseHandle(writable);
    GTEST_SKIP() << "the host lets this user write a read-only file (wine run by root)";
  }
  files.openFile("ro.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.file(FileNumber{1})->access, HostAccess::readOnly);
  std::string bytes(4, 'x');
  files.readAt(FileNumber{1}, 1, bytes, testPlace);
  EXPECT_EQ(bytes, "kept");
  EXPECT_EQ(raisedNumber([&] { files.writeAt(FileNumber{1}, 1, "x", testPlace); }), 75);
  EXPECT_EQ(readWhole(dir / "RO.PFN"), "kept");
}

TEST_F(WindowsFileTableTest, RefusalsGiveTheirNumbers) {
  fs::create_directory(dir / "FONTS");
  EXPECT_EQ(raisedNumber([&] { files.openFile("fonts", FileNumber{1}, testPlace); }), 75);
  EXPECT_EQ(raisedNumber([&] { files.openFile("nodir\\x.pfn", FileNumber{1}, testPlace); }), 76);
  // Both forms need a host without a drive Q.
  EXPECT_EQ(raisedNumber([&] { files.openFile("q:\\x", FileNumber{1}, testPlace); }), 68);
  EXPECT_EQ(raisedNumber([&] { files.openFile("q:x", FileNumber{1}, testPlace); }), 68);
  EXPECT_EQ(raisedNumber([&] { files.openFile("lpt1:", FileNumber{1}, testPlace); }), 54);
  EXPECT_EQ(raisedNumber([&] { files.openFile("pipe:", FileNumber{1}, testPlace); }), 68);
  // No refused opening has left a file behind.
  EXPECT_EQ(names(), std::vector<std::string>{"FONTS"});
}

TEST_F(WindowsFileTableTest, AFileThatAnotherProgramHoldsIsRefusedWithPermissionDenied) {
  writeWhole(dir / "HELD", "x");
  // A share mode of 0 shuts out every other opening until the handle is closed.
  HANDLE held = CreateFileA((dir / "HELD").string().c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(raisedNumber([&] { files.openFile("held", FileNumber{1}, testPlace); }), 70);
  CloseHandle(held);
  // The same number opens now, so the refusal had not taken it.
  files.openFile("held", FileNumber{1}, testPlace);
}

// Names that Windows keeps for its devices are plain files, as the name rules have them.
TEST_F(WindowsFileTableTest, TheHostsDeviceNamesArePlainFiles) {
  fs::create_directory(dir / "SUB");
  const char* typed[] = {"con", "nul.txt", "aux", "prn.pfn", "com1", "lpt9.x", "sub/clock$"};
  std::int16_t next = 1;
  for (const char* name : typed) {
    const FileNumber number{next++};
    files.openFile(name, number, testPlace);
    EXPECT_FALSE(files.file(number)->isDevice) << name;
    // Each file holds the name it was opened by, so reading it back shows that the bytes reached a
    // file and not a device.
    files.writeAt(number, 1, name, testPlace);
  }
  files.closeFiles({}, testPlace);
  // CLOCK$ is missing here because it lies inside SUB.
  EXPECT_EQ(names(), (std::vector<std::string>{"AUX", "COM1", "CON", "LPT9.X", "NUL.TXT", "PRN.PFN",
                                               "SUB"}));
  EXPECT_EQ(readWhole(dir / "CON"), "con");
  EXPECT_EQ(readWhole(dir / "SUB" / "CLOCK$"), "sub/clock$");
}

TEST_F(WindowsFileTableTest, ANameFindsAFileWhoseNameDiffersOnlyInCase) {
  writeWhole(dir / "Font.pfn", "letters");
  files.openFile("font.pfn", FileNumber{1}, testPlace);
  EXPECT_EQ(files.fileSize(FileNumber{1}, testPlace), 7);
  files.closeFiles({FileNumber{1}}, testPlace);
  // The file keeps its own spelling; opening it neither renames it to the folded name nor adds a
  // second file.
  EXPECT_EQ(names(), std::vector<std::string>{"Font.pfn"});
}

// The Windows host with one call failing with a system error code of the test's choosing.
class RefusingHost : public WindowsHostFileSystem {
 public:
  enum class Call { create, open, write, close };
  RefusingHost(Call call, int code) : call_(call), code_(code) {}

  // A refused creation never reaches the disk, so no file appears.
  int createEmpty(const std::string& path) override {
    return call_ == Call::create ? code_ : WindowsHostFileSystem::createEmpty(path);
  }
  int openExisting(const std::string& path, HostAccess access, int& handle) override {
    return call_ == Call::open ? code_ : WindowsHostFileSystem::openExisting(path, access, handle);
  }
  int write(int handle, std::optional<std::int64_t> offset, std::string_view bytes,
            std::size_t& written) override {
    if (call_ == Call::write) return code_;
    return WindowsHostFileSystem::write(handle, offset, bytes, written);
  }
  // The real close comes first, so the handle is released even when a failure is reported;
  // otherwise the file would stay open and could not be removed.
  int close(int handle) override {
    const int closed = WindowsHostFileSystem::close(handle);
    return call_ == Call::close ? code_ : closed;
  }

 private:
  Call call_;
  int code_;
};

// The file table of the Windows build sorts the system's own codes.
TEST_F(WindowsFileTableTest, TheHostsRefusalsGiveTheirNumbers) {
  using Call = RefusingHost::Call;
  // The number depends on the call that fails as well as on the code: code 82 gives 67 when
  // creating, while its condition, noRoom, gives 61 when writing.
  struct Case {
    Call call;
    int code;
    int number;
  } cases[] = {
      {Call::create, 82, 67},   // ERROR_CANNOT_MAKE: the directory takes no further entry
      {Call::create, 5, 75},    // ERROR_ACCESS_DENIED
      {Call::create, 19, 70},   // ERROR_WRITE_PROTECT
      {Call::open, 32, 70},     // ERROR_SHARING_VIOLATION
      {Call::open, 4, 75},      // ERROR_TOO_MANY_OPEN_FILES
      {Call::open, 21, 71},     // ERROR_NOT_READY
      {Call::open, 1785, 72},   // ERROR_UNRECOGNIZED_MEDIA
      {Call::write, 112, 61},   // ERROR_DISK_FULL
      {Call::write, 29, 25},    // ERROR_WRITE_FAULT
      {Call::write, 33, 70},    // ERROR_LOCK_VIOLATION
      {Call::write, 1117, 57},  // ERROR_IO_DEVICE
      {Call::close, 31, 57},    // ERROR_GEN_FAILURE
  };
  for (const Case& c : cases) {
    RefusingHost refusing(c.call, c.code);
    FileTable table(refusing);
    // The first refusal ends the action, so a close case is reached only after the opening and the
    // write have succeeded.
    const int raised = raisedNumber([&] {
      table.openFile("refused", FileNumber{1}, testPlace);
      table.writeAt(FileNumber{1}, 1, "x", testPlace);
      table.closeFiles({}, testPlace);
    });
    EXPECT_EQ(raised, c.number) << "code " << c.code;
    // A full disk and a failed close leave the number free.
    if (c.number == 61 || c.call == Call::close) {
      EXPECT_EQ(table.file(FileNumber{1}), nullptr) << c.code;
    }
    // Closes what a refused write may have left open, or the removal would fail. After a refused
    // close nothing may be left to close, as a second refusal here would be raised outside
    // raisedNumber.
    table.closeFiles({}, testPlace);
    // Lets each case start from a missing name; where the creation was refused there is no file,
    // which remove accepts.
    fs::remove(dir / "REFUSED");
  }
}

TEST(WindowsHostPaths, FormsPathsFromTheHostsOwnDrivesAndDirectories) {
  WindowsHostFileSystem host;
  HostPaths paths(host);
  std::string cwd;
  ASSERT_EQ(host.currentDirectory(cwd), 0);
  ASSERT_GE(cwd.size(), 3u);
  ASSERT_EQ(cwd[1], ':');
  std::string expected = cwd;
  if (expected.back() != '\\') expected += '\\';
  EXPECT_EQ(paths.fullPath("font.pfn", testPlace), expected + "FONT.PFN");
  // Another drive's own current directory; wine keeps C's at its root.
  const char other = cwd[0] == 'C' ? 'Z' : 'C';
  // With no separator after the colon the name is relative to that drive's current directory. That
  // directory depends on the host, so only the start and end of the result are checked.
  const std::string formed = paths.fullPath(std::string{other, ':', 'x'}, testPlace);
  EXPECT_EQ(formed.substr(0, 3), (std::string{other, ':', '\\'}));
  EXPECT_EQ(formed.back(), 'X');
  EXPECT_EQ(paths.hostPath("C:\\FONTS\\FONT.PFN", testPlace), "C:\\FONTS\\FONT.PFN");
  EXPECT_EQ(paths.hostPath("C:\\FONTS\\CON", testPlace), "\\\\?\\C:\\FONTS\\CON");
}

}  // namespace
}  // namespace korvane
