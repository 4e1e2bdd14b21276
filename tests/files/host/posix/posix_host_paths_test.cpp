#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "files/host_paths.h"
#include "support/file_system/faulty_host.h"
#include "support/places.h"
#include "support/raised.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::testPlace;

using testing::FaultyHost;
using testing::HostCall;
using testing::ScratchDir;
using testing::writeFile;

class HostPathsTest : public ::testing::Test {
 protected:
  // The host path of a name typed in the scratch directory, as the host finds it, or the
  // number of the error raised.
  std::string found(std::string_view name) {
    std::string path;
    const int raised = testing::raisedNumber(
        [&] { path = paths.hostPath(paths.fullPathKeepingCase(name, testPlace), testPlace); });
    return raised != 0 ? std::to_string(raised) : path;
  }
  std::string inDir(const std::string& rest) const { return dir.path().string() + "/" + rest; }

  ScratchDir dir;
  FaultyHost host{dir.path()};
  HostPaths paths{host};
};

TEST_F(HostPathsTest, DriveCIsTheRootAndItsDirectoryTheWorkingOne) {
  EXPECT_EQ(paths.fullPath("x", testPlace), "C:\\" + dir.path().string().substr(1) + "\\X");
  host.failCall(HostCall::currentDirectory, ENOENT);
  EXPECT_EQ(found("x"), "68");
  host.failCall(HostCall::currentDirectory, ENOMEM);
  EXPECT_EQ(found("x"), "7");
  EXPECT_EQ(found("\\x"), "/X");
  EXPECT_EQ(paths.hostPath("C:\\", testPlace), "/");
  EXPECT_EQ(found("d:\\x"), "68");
  EXPECT_EQ(found("\\DEV\\null"), "/dev/null");
}

// Each component: the folded spelling, else the spelling as typed, else the one name that
// differs only in case; where several do and neither spelling is there, nothing is taken.
TEST_F(HostPathsTest, FindsExactNamesFirstThenNamesThatDifferInCase) {
  writeFile(inDir("FONT.PFN"), "");
  writeFile(inDir("font.pfn"), "");
  writeFile(inDir("font.cpf"), "");
  writeFile(inDir("Font.cpf"), "");
  writeFile(inDir("fOnT.cpf"), "");
  writeFile(inDir("Only.z"), "");
  std::filesystem::create_directory(inDir("Sub"));
  writeFile(inDir("Sub/verylong.name"), "");
  struct Case {
    std::string name;
    std::string found;
  };
  const Case cases[] = {
      {"font.pfn", inDir("FONT.PFN")},  // the folded spelling before the typed one
      {"Font.pfn", inDir("FONT.PFN")},
      {"font.cpf", inDir("font.cpf")},  // as typed, though "Font" sorts first
      {"Font.cpf", inDir("Font.cpf")},
      {"fOnT.cpf", inDir("fOnT.cpf")},
      {"FONT.cpf", "75"},  // three differ only in case, and none is spelt so
      {"font.Cpf", "75"},
      {"only.z", inDir("Only.z")},
      {"ONLY.Z", inDir("Only.z")},
      {"sub\\verylongname", inDir("Sub/verylong.name")},
      {"sub/new.cpf", inDir("Sub/NEW.CPF")},
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.name), c.found) << c.name;
}

// A component before the last is a directory: a plain file or a dangling link of a matching
// name does not count, a link to a directory does, and of two directories whose names differ
// only in case the typed one is taken.
TEST_F(HostPathsTest, DirectoriesOfThePathAreOnlyDirectories) {
  namespace fs = std::filesystem;
  fs::create_directory(inDir("Dir"));
  writeFile(inDir("dir"), "");
  writeFile(inDir("FILE"), "");
  fs::create_directory(inDir("file"));
  fs::create_directory(inDir("Sub"));
  fs::create_directory(inDir("sub"));
  fs::create_directory(inDir("real"));
  fs::create_directory_symlink(inDir("real"), inDir("Link"));
  fs::create_symlink(inDir("gone"), inDir("Dangling"));
  writeFile(inDir("Plain"), "");
  struct Case {
    std::string name;
    std::string found;
  };
  const Case cases[] = {
      {"dir\\x", inDir("Dir/X")},    // typed "dir" is a plain file
      {"file\\x", inDir("file/X")},  // folded "FILE" is a plain file
      {"sub\\x", inDir("sub/X")},
      {"Sub\\x", inDir("Sub/X")},
      {"sUb\\x", "75"},
      {"link\\x", inDir("Link/X")},
      {"dangling\\x", "76"},
      {"plain\\x", "76"},
      {"dir", inDir("dir")},  // the last component may be a plain file
      {"sub", inDir("sub")},
      {"sUb", "75"},
  };
  for (const Case& c : cases) EXPECT_EQ(found(c.name), c.found) << c.name;
}

TEST_F(HostPathsTest, MissingDirectoriesAreNotFound) {
  writeFile(inDir("plain"), "");
  EXPECT_EQ(found("nothere\\font.pfn"), "76");
  EXPECT_EQ(found("plain\\font.pfn"), "76");
  EXPECT_EQ(found("nothere"), inDir("NOTHERE"));
  EXPECT_EQ(found("nothere\\.."), dir.path().string());
}

// A look-up or a listing that the host refuses is reported; it never counts as a missing name.
TEST_F(HostPathsTest, RefusedLookUpsAreReported) {
  writeFile(inDir("font.pfn"), "");
  int depth = 0;  // the components of the working directory, looked up first
  for (const auto& part : dir.path().relative_path()) depth += part.empty() ? 0 : 1;
  struct Case {
    HostCall call;
    int error;
    int after;
    std::string name;
    std::string number;
  };
  // clang-format off
  const Case cases[] = {
      {HostCall::listDirectory, EACCES,    0,         "Font.pfn", "75"},
      {HostCall::listDirectory, EIO,       0,         "Font.pfn", "57"},
      {HostCall::listDirectory, EMFILE,    0,         "new.cpf",  "75"},
      {HostCall::listDirectory, ENFILE,    0,         "new.cpf",  "75"},
      {HostCall::listDirectory, ENOENT,    0,         "new.cpf",  "76"},
      {HostCall::listDirectory, ENOMEM,    0,         "new.cpf",  "7"},
      {HostCall::lookUp,        EACCES,    depth,     "font.pfn", "75"},
      {HostCall::lookUp,        EPERM,     depth,     "font.pfn", "75"},
      {HostCall::lookUp,        EIO,       depth,     "font.pfn", "57"},
      {HostCall::lookUp,        EOVERFLOW, depth,     "font.pfn", "75"},
      {HostCall::lookUp,        ENOTDIR,   depth,     "x\\y",     "76"},
      {HostCall::lookUp,        EACCES,    depth - 1, "x",        "75"},  // above the name
  };
  // clang-format on
  for (const Case& c : cases) {
    host.failCall(c.call, c.error, c.after);
    EXPECT_EQ(found(c.name), c.number) << c.error << " " << c.name;
  }
  EXPECT_EQ(found("font.pfn"), inDir("font.pfn"));
}

TEST_F(HostPathsTest, ANameEndingInASeparatorStillNamesADirectory) {
  writeFile(inDir("plain"), "");
  EXPECT_EQ(found("plain\\"), inDir("plain/"));
}

}  // namespace
}  // namespace korvane
