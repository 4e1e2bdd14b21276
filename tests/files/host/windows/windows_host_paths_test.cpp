// The Windows host's paths over a stand-in for its file system: the drives it has, their
// current directories and the working directory are the test's.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "files/host/windows/windows_host_errors.h"
#include "files/host_paths.h"
#include "support/places.h"
#include "support/raised.h"

namespace korvane {
namespace {

using testing::testPlace;

// Drives and directories as a Windows host tells them; nothing else is asked of it.
class DrivesHost : public HostFileSystem {
 public:
  std::optional<std::string> workingDirectory;  // none: the host refuses to tell it
  std::map<char, std::string> drives;           // each drive's current directory

  int currentDirectory(std::string& path) override {
    if (!workingDirectory) return static_cast<int>(windows_error::accessDenied);
    path = *workingDirectory;
    return 0;
  }
  int driveDirectory(char drive, std::string& path) override {
    auto it = drives.find(drive);
    if (it == drives.end()) return static_cast<int>(windows_error::invalidDrive);
    path = it->second;
    return 0;
  }

  int openExisting(const std::string&, HostAccess, int&) override { return refused; }
  int createEmpty(const std::string&) override { return refused; }
  int close(int) override { return refused; }
  int size(int, std::int64_t&) override { return refused; }
  int read(int, std::optional<std::int64_t>, char*, std::size_t, std::size_t&) override {
    return refused;
  }
  int write(int, std::optional<std::int64_t>, std::string_view, std::size_t&) override {
    return refused;
  }
  int handleKind(int, HandleKind&) override { return refused; }
  int setUnprocessed(int) override { return refused; }
  int lookUp(const std::string&) override { return refused; }
  int listDirectory(const std::string&, std::vector<std::string>&) override { return refused; }

 private:
  static constexpr int refused = 1;  // ERROR_INVALID_FUNCTION: never asked for
};

// The full path of a typed name, or the number of the error raised.
std::string formed(const HostPaths& paths, std::string_view name) {
  std::string path;
  const int raised = testing::raisedNumber([&] { path = paths.fullPath(name, testPlace); });
  return raised != 0 ? std::to_string(raised) : path;
}

TEST(WindowsHostPaths, TakeEachDrivesOwnCurrentDirectory) {
  struct Case {
    const char* what;
    std::optional<std::string> workingDirectory;
    const char* name;
    const char* path;
  };
  // Drive D is at D:\WORK\FONTS\, drive E at its root, drive C at C:\OLD; there is no drive Q.
  // clang-format off
  const Case cases[] = {
      {"the working directory for a bare name",
                                    "C:\\FONTS",               "font.pfn",  "C:\\FONTS\\FONT.PFN"},
      {"the working directory at a drive's root",
                                    "D:\\",                    "x",         "D:\\X"},
      {"the working directory's own drive, not the drive's directory",
                                    "D:\\TMP",                 "d:x",       "D:\\TMP\\X"},
      {"a working directory whose drive is told in lower case",
                                    "d:\\TMP",                 "x",         "D:\\TMP\\X"},
      {"another drive's current directory, told with a separator at its end",
                                    "C:\\FONTS",               "d:x",       "D:\\WORK\\FONTS\\X"},
      {"another drive whose current directory is its root",
                                    "C:\\FONTS",               "e:x",       "E:\\X"},
      {"another drive from its root",
                                    "C:\\FONTS",               "D:\\x",     "D:\\X"},
      {"a drive that is not there has no current directory",
                                    "C:\\FONTS",               "q:x",       "68"},
      {"a network path as the working directory: drive C and its own directory",
                                    "\\\\SERVER\\SHARE\\DIR",  "x",         "C:\\OLD\\X"},
      {"a working directory the host does not tell: drive C and its own directory",
                                    std::nullopt,              "x",         "C:\\OLD\\X"},
  };
  // clang-format on
  for (const Case& c : cases) {
    DrivesHost host;
    host.workingDirectory = c.workingDirectory;
    host.drives = {{'C', "C:\\OLD"}, {'D', "D:\\WORK\\FONTS\\"}, {'E', "E:\\"}};
    EXPECT_EQ(formed(HostPaths(host), c.name), c.path) << c.what;
  }
}

TEST(WindowsHostPaths, OpenTheFormedPathOnADriveThatIsThere) {
  DrivesHost host;
  host.workingDirectory = "C:\\FONTS";
  host.drives = {{'C', "C:\\FONTS"}, {'D', "D:\\"}};
  const HostPaths paths(host);
  EXPECT_EQ(paths.hostPath("C:\\FONTS\\FONT.PFN", testPlace), "C:\\FONTS\\FONT.PFN");
  EXPECT_EQ(paths.hostPath("D:\\A/B.CPF", testPlace), "D:\\A/B.CPF");
  // A device's name as the last component is opened as a plain file.
  EXPECT_EQ(paths.hostPath("C:\\FONTS\\CON", testPlace), "\\\\?\\C:\\FONTS\\CON");
  const FormedPath typed = paths.fullPathKeepingCase("font.pfn", testPlace);
  EXPECT_EQ(typed.asTyped, typed.folded);
  EXPECT_EQ(testing::raisedNumber([&] { paths.hostPath("Q:\\X", testPlace); }), 68);
  EXPECT_EQ(testing::raisedNumber([&] { paths.hostPath("\\X", testPlace); }), 68);
}

}  // namespace
}  // namespace korvane
