// The POSIX host's error numbers (errno), sorted into the conditions the file table tells apart.
#include <cerrno>

#include "files/host_errors.h"

namespace korvane {

// The code is passed in rather than read from errno here, so a later call cannot change it. Zero
// has no case and would give otherRefusal, so callers test for success first.
HostCondition hostCondition(int errorCode) {
  switch (errorCode) {
    case ENOENT: return HostCondition::missingEntry;
    // Kept apart from ENOENT: a path lookup takes this as absence only where a directory is
    // wanted, and raises an error for a last component.
    case ENOTDIR: return HostCondition::missingPath;
    case EACCES:
    case EPERM: return HostCondition::accessDenied;
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return HostCondition::shareOrLock;
    case EROFS: return HostCondition::writeProtected;
    case EISDIR: return HostCondition::namesDirectory;
    case EMFILE:
    case ENFILE: return HostCondition::noFreeHandle;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return HostCondition::noRoom;
    case EIO: return HostCondition::ioError;
    case ENXIO:
    case ENODEV: return HostCondition::noSuchUnit;
    case ENOMEDIUM: return HostCondition::notReady;
    case EMEDIUMTYPE: return HostCondition::unknownMedium;
    case ETIMEDOUT: return HostCondition::timedOut;
    case ENOMEM: return HostCondition::outOfMemory;
    case EINVAL:
    case EOVERFLOW: return HostCondition::badPosition;
    // The POSIX host also returns this itself, for the size of anything but a regular file.
    case ESPIPE: return HostCondition::noPositions;
    case EINTR: return HostCondition::interrupted;
    default: return HostCondition::otherRefusal;
  }
}

}  // namespace korvane
