/*
 * Drives a PosixHostFileSystem against real files, a directory, a socket, a fifo and a
 * pseudo-terminal. Its calls return 0 or an errno value and hand their results back through
 * reference arguments. A test opens a path to get a handle, passes that handle to the later calls
 * and closes it itself. Where the host's own answer is not enough, stat, fcntl or tcgetattr shows
 * the state the system really holds.
 */
#include "files/host/posix/posix_host_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "support/file_system/bound_socket.h"
#include "support/runs/whole_run.h"

namespace korvane {
namespace {

using testing::ScratchDir;
using testing::writeFile;

TEST(PosixHostFileSystem, OpensWithoutCreatingAndCreatesWithoutEmptying) {
  ScratchDir dir;
  PosixHostFileSystem host;
  const std::string path = (dir / "f").string();
  int handle = -1;
  EXPECT_EQ(host.openExisting(path, HostAccess::readWrite, handle), ENOENT);
  writeFile(path, "keep");
  // Creating over a file that is there succeeds and leaves its bytes alone; the reads below still
  // find "keep".
  EXPECT_EQ(host.createEmpty(path), 0);
  ASSERT_EQ(host.openExisting(path, HostAccess::readOnly, handle), 0);
  char buffer[8];
  std::size_t delivered = 0;
  // Offsets count from zero, so offset 1 of "keep" gives "eep". Asking for 8 bytes when 3 are left
  // is no error: delivered tells how many came.
  EXPECT_EQ(host.read(handle, 1, buffer, sizeof buffer, delivered), 0);
  EXPECT_EQ(std::string(buffer, delivered), "eep");
  // Without an offset the read starts at the handle's own position. It gives all of "keep" because
  // the read at offset 1 did not move that position.
  EXPECT_EQ(host.read(handle, std::nullopt, buffer, sizeof buffer, delivered), 0);
  EXPECT_EQ(std::string(buffer, delivered), "keep");
  std::int64_t size = 0;
  EXPECT_EQ(host.size(handle, size), 0);
  EXPECT_EQ(size, 4);
  std::size_t written = 0;
  // The handle was opened for reading only, so the system refuses the write.
  EXPECT_EQ(host.write(handle, 0, "x", written), EBADF);
  // Starts as the wrong kind, so the check passes only if the call sets it.
  HandleKind kind = HandleKind::device;
  EXPECT_EQ(host.handleKind(handle, kind), 0);
  EXPECT_EQ(kind, HandleKind::regularFile);
  EXPECT_EQ(host.close(handle), 0);
  EXPECT_EQ(host.openExisting(dir.path().string(), HostAccess::readWrite, handle), EISDIR);
  EXPECT_EQ(host.lookUp(path), 0);
  EXPECT_EQ(host.lookUp(path + "/x"), ENOTDIR);
  std::vector<std::string> names;
  EXPECT_EQ(host.listDirectory(dir.path().string(), names), 0);
  // The listing leaves out the "." and ".." entries.
  EXPECT_EQ(names, std::vector<std::string>{"f"});
}

// A created file has the usual mode: 0666 less the umask.
TEST(PosixHostFileSystem, ACreatedFileHasTheUsualMode) {
  ScratchDir dir;
  PosixHostFileSystem host;
  for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
    // The mask in decimal names the file (0, 18, 63), so each round really creates one; an
    // existing file would keep its old mode.
    const std::string path = (dir / std::to_string(mask)).string();
    // The umask belongs to the whole process, so it is put back straight after the creation,
    // before an assertion can leave the test.
    const mode_t before = umask(mask);
    EXPECT_EQ(host.createEmpty(path), 0);
    umask(before);
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // Mask 022 gives 0644 and mask 077 gives 0600.
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << mask;
  }
}

// A socket is no file to open: it answers as a pipe does, whatever the access asked for.
TEST(PosixHostFileSystem, ASocketAnswersAsAPipe) {
  ScratchDir dir;
  PosixHostFileSystem host;
  testing::BoundSocket socket(dir / "socket");
  ASSERT_TRUE(socket.bound());
  int handle = -1;
  for (HostAccess access : {HostAccess::readWrite, HostAccess::writeOnly, HostAccess::readOnly}) {
    EXPECT_EQ(host.openExisting((dir / "socket").string(), access, handle), ESPIPE);
  }
}

// A pipe has no size. It is opened without waiting for its other end (a whole run shows that);
// its transfers then wait as usual.
TEST(PosixHostFileSystem, APipeHasNoSize) {
  ScratchDir dir;
  PosixHostFileSystem host;
  const std::string path = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  int handle = -1;
  ASSERT_EQ(host.openExisting(path, HostAccess::readWrite, handle), 0);
  std::int64_t size = -1;
  EXPECT_EQ(host.size(handle, size), ESPIPE);
  // A descriptor left non-blocking would make a read of an empty pipe fail with EAGAIN instead of
  // waiting.
  EXPECT_EQ(fcntl(handle, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(host.close(handle), 0);
}

// A terminal opened as a file transfers without processing while it is open.
TEST(PosixHostFileSystem, PutsATerminalInRawModeUntilItIsClosed) {
  // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  // Terminal settings belong to the terminal, not to a descriptor. This second descriptor
  // therefore sees what the host changes through its own, and can still look after the host has
  // closed.
  int watcher = open(slave.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(watcher, 0);
  termios before{};
  ASSERT_EQ(tcgetattr(watcher, &before), 0);
  // Without line mode to begin with, the later check that it is off would prove nothing.
  ASSERT_TRUE(before.c_lflag & ICANON);

  PosixHostFileSystem host;
  int handle = -1;
  ASSERT_EQ(host.openExisting(slave, HostAccess::readWrite, handle), 0);
  HandleKind kind = HandleKind::regularFile;
  ASSERT_EQ(host.handleKind(handle, kind), 0);
  EXPECT_EQ(kind, HandleKind::device);
  ASSERT_EQ(host.setUnprocessed(handle), 0);
  termios during{};
  ASSERT_EQ(tcgetattr(watcher, &during), 0);
  EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG));
  EXPECT_FALSE(during.c_oflag & OPOST);
  EXPECT_EQ(host.close(handle), 0);
  termios after{};
  ASSERT_EQ(tcgetattr(watcher, &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  close(watcher);
  close(master);
}

}  // namespace
}  // namespace korvane
