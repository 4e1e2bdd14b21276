// The POSIX host's table of error numbers (errno).
#include <gtest/gtest.h>

#include <cerrno>

#include "files/host_errors.h"

namespace korvane {
namespace {

// Several numbers may share one condition: ENOSPC, EDQUOT and EFBIG all have to come back as
// noRoom. EINVAL and EOVERFLOW both count as a bad position, while ESPIPE has a condition of its
// own.
TEST(HostCondition, SortsEachErrorNumber) {
  using C = HostCondition;
  struct Row {
    int error;
    C condition;
  } rows[] = {
      {ENOENT, C::missingEntry},
      {ENOTDIR, C::missingPath},
      {EACCES, C::accessDenied},
      {EPERM, C::accessDenied},
      {ETXTBSY, C::shareOrLock},
      {EBUSY, C::shareOrLock},
      {EAGAIN, C::shareOrLock},
      {EROFS, C::writeProtected},
      {EISDIR, C::namesDirectory},
      {EMFILE, C::noFreeHandle},
      {ENFILE, C::noFreeHandle},
      {ENOSPC, C::noRoom},
      {EDQUOT, C::noRoom},
      {EFBIG, C::noRoom},
      {EIO, C::ioError},
      {ENXIO, C::noSuchUnit},
      {ENODEV, C::noSuchUnit},
      {ENOMEDIUM, C::notReady},
      {EMEDIUMTYPE, C::unknownMedium},
      {ETIMEDOUT, C::timedOut},
      {ENOMEM, C::outOfMemory},
      {EINVAL, C::badPosition},
      {ESPIPE, C::noPositions},
      {EOVERFLOW, C::badPosition},
      {EINTR, C::interrupted},
  };
  // The number is streamed because all rows share this one check; a mismatch names its row and the
  // loop goes on.
  for (const Row& row : rows) EXPECT_EQ(hostCondition(row.error), row.condition) << row.error;
}

TEST(HostCondition, EveryOtherNumberIsAnOtherRefusal) {
  // Zero gets no special treatment as success, and a negative or very large number must fall
  // through to the same answer.
  for (int error : {0, EBADF, ELOOP, ENAMETOOLONG, -1, 100000}) {
    EXPECT_EQ(hostCondition(error), HostCondition::otherRefusal) << error;
  }
}

}  // namespace
}  // namespace korvane
