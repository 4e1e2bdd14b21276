#pragma once

#include "errors/error_number.h"

namespace korvane {

/// Why the host refused a request, as the file table tells the cases apart.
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
  writeFault,      // the device reports a fault while writing
  outOfPaper,      // the printer is out of paper
  noSuchUnit,      // the device behind the name is not there
  notReady,        // no medium in the drive
  unknownMedium,   // a medium of a kind the host does not read
  timedOut,        // a device did not answer in time
  outOfMemory,     // the host had no memory for the request
  badPosition,     // the host cannot place a transfer at the offset asked for
  noPositions,     // a pipe or a socket: no byte positions at all
  interrupted,     // a signal came while the host was at work
  otherRefusal,    // everything else
};

/// Sorts a host error number into its condition; a number without a row is `otherRefusal`.
/// Each host links its own table: errno on POSIX, the system error codes on Windows.
HostCondition hostCondition(int errorCode);

/// The step of the file table that the host refused.
enum class HostOperation {
  lookUp,          // finding a component of a path by its exact name
  listDirectory,   // finding it by a name that differs only in case
  open,            // opening an existing file, at any access
  create,          // creating a missing file empty
  handleKind,      // telling a device from a file
  setUnprocessed,  // switching a device to unprocessed transfer
  size,            // the size of a file
  readFile,        // a read at an offset of a file
  writeFile,       // a write at an offset of a file
  deviceTransfer,  // a read or write of a character device
  closeFile,
  closeDevice,
};

/// The run-time error of a refusal, by the cause the host named and the step that met it.
ErrorNumber refusalNumber(HostCondition condition, HostOperation operation);

}  // namespace korvane
