/*
 * Checks how a typed DOS name becomes a path on a host that tells upper case from lower. A name
 * goes through fullPath, which makes it absolute from drive C, and then hostPath, which matches it
 * against what is on disk. Real files in a scratch directory give the matches, and a host that
 * fails chosen calls gives the refusals.
 */
#include "files/host_paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/faulty_host.h"
#include "support/places.h"
#include "support/raised.h"
#include "support/whole_run.h"

namespace korvane {
namespace {

using testing::testPlace;

using testing::FaultyHost;
using testing::HostCall;
using testing::ScratchDir;
using testing::writeFile;

// The members are built in order, since the host needs the directory's path and the paths need the
// host. Tests arm failures on the host after paths exists, and paths must see them.
class HostPathsTest : public ::testing::Test {
 protected:
  // The host path of a name typed in the scratch directory, as the host finds it, or the
  // number of the error raised.
  std::string found(std::string_view name) {
    std::string path;
    const int raised = testing::raisedNumber(
        [&] { path = paths.hostPath(paths.fullPath(name, testPlace), testPlace); });
    // Success and failure share one string, so a table can compare either: "76" is an error, while
    // a path here starts with a slash.
    return raised != 0 ? std::to_string(raised) : path;
  }
  std::string inDir(const std::string& rest) const { return dir.path().string() + "/" + rest; }

  ScratchDir dir;
  FaultyHost host{dir.path()};
  HostPaths paths{host};
};

TEST_F(HostPathsTest, DriveCIsTheRootAndItsDirectoryTheWorkingOne) {
  // Dropping the leading slash leaves the directory's own separators and case alone; just the
  // typed "x" is upper-cased.
  EXPECT_EQ(paths.fullPath("x", testPlace), "C:\\" + dir.path().string().substr(1) + "\\X");
  host.failCall(HostCall::currentDirectory, ENOENT);
  EXPECT_EQ(found("x"), "68");
  EXPECT_EQ(found("\\x"), "/X");
  EXPECT_EQ(paths.hostPath("C:\\", testPlace), "/");
  EXPECT_EQ(found("d:\\x"), "68");
  EXPECT_EQ(found("\\DEV\\null"), "/dev/null");
}

TEST_F(HostPathsTest, FindsExactNamesFirstThenNamesThatDifferInCase) {
  writeFile(inDir("FONT.PFN"), "");
  writeFile(inDir("font.pfn"), "");
  writeFile(inDir("font.cpf"), "");
  writeFile(inDir("Font.cpf"), "");
  writeFile(inDir("fOnT.cpf"), "");
  std::filesystem::create_directory(inDir("Sub"));
  writeFile(inDir("Sub/verylong.name"), "");
  // The typed name is upper-cased first, so FONT.PFN is the exact match although font.pfn was
  // typed.
  EXPECT_EQ(found("font.pfn"), inDir("FONT.PFN"));
  EXPECT_EQ(found("font.cpf"), inDir("Font.cpf"));  // "Font" sorts before "fOnT" and "font"
  EXPECT_EQ(found("sub\\verylongname"), inDir("Sub/verylong.name"));
  // A missing last component keeps its upper-case spelling, under the directory's spelling on
  // disk.
  EXPECT_EQ(found("sub/new.cpf"), inDir("Sub/NEW.CPF"));
}

TEST_F(HostPathsTest, MissingDirectoriesAreNotFound) {
  writeFile(inDir("plain"), "");
  EXPECT_EQ(found("nothere\\font.pfn"), "76");
  EXPECT_EQ(found("plain\\font.pfn"), "76");
  EXPECT_EQ(found("nothere"), inDir("NOTHERE"));
  // The ".." cancels the component before it without a look-up, so the missing directory raises
  // nothing.
  EXPECT_EQ(found("nothere\\.."), dir.path().string());
}

// A look-up or a listing that the host refuses is reported; it never counts as a missing name.
TEST_F(HostPathsTest, RefusedLookUpsAreReported) {
  writeFile(inDir("font.pfn"), "");
  int depth = 0;  // the components of the working directory, looked up first
  // A path ending in a separator yields an empty last part, which is no look-up and must not be
  // counted.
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
      {HostCall::listDirectory, EACCES,    0,         "font.pfn", "75"},
      {HostCall::listDirectory, EIO,       0,         "font.pfn", "57"},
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
    // The last argument is how many calls succeed first. For a directory /tmp/a depth is 2, so 2
    // fails the look-up of the name itself and 1 fails that of "a".
    host.failCall(c.call, c.error, c.after);
    EXPECT_EQ(found(c.name), c.number) << c.error << " " << c.name;
  }
  // With no failure armed the same name is found again, so a refusal leaves nothing behind in
  // paths.
  EXPECT_EQ(found("font.pfn"), inDir("font.pfn"));
}

TEST_F(HostPathsTest, ANameEndingInASeparatorStillNamesADirectory) {
  writeFile(inDir("plain"), "");
  EXPECT_EQ(found("plain\\"), inDir("plain/"));
}

}  // namespace
}  // namespace korvane
