#pragma once

namespace korvane {

// Why the host refused a request, as the file table tells the cases apart.
enum class HostCondition {
  missingEntry,    // no file or directory of that name
  missingPath,     // a component of the path is not a directory
  accessDenied,    // the permissions refuse the access asked for
  shareOrLock,     // another program holds the file
  writeProtected,  // the file system is mounted read-only
  namesDirectory,  // the name is a directory's
  noFreeHandle,    // the process or the system has no handle left
  noRoom,          // no space left for data or a directory entry, or a size limit reached
  ioError,         // the disk or device failed the transfer
  noSuchUnit,      // the device behind the name is not there
  notReady,        // no medium in the drive
  unknownMedium,   // a medium of a kind the host does not read
  timedOut,        // a device did not answer in time
  outOfMemory,     // the host had no memory for the request
  badPosition,     // the host cannot place a transfer at the offset asked for
  otherRefusal,    // everything else
};

// Sorts a host error number (errno) into its condition; a number without a row of its own is
// `otherRefusal`.
HostCondition hostCondition(int errorCode);

}  // namespace korvane
