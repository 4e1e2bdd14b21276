#include "files/host_errors.h"

#include <optional>

namespace korvane {
namespace {

using C = HostCondition;
using O = HostOperation;
using enum ErrorNumber;

// A row holds for its condition at its step; an empty column holds for every one.
struct RefusalRow {
  std::optional<HostCondition> condition;
  std::optional<HostOperation> operation;
  ErrorNumber number;
};
constexpr std::nullopt_t every = std::nullopt;

// The first row that holds gives the number: a step's own rows come before the rows that hold
// for every step.
// clang-format off
constexpr RefusalRow refusalRows[] = {
    {C::missingPath,    O::lookUp,          pathNotFound},
    {C::outOfMemory,    O::lookUp,          outOfMemory},
    {C::missingPath,    O::listDirectory,   pathNotFound},
    {C::missingEntry,   O::listDirectory,   pathNotFound},  // gone since its name was found
    {C::outOfMemory,    O::listDirectory,   outOfMemory},
    {C::missingPath,    O::open,            pathNotFound},
    {C::missingEntry,   O::open,            fileNotFound},  // gone since it was found or made
    {C::outOfMemory,    O::open,            outOfMemory},
    {C::missingPath,    O::create,          pathNotFound},
    {C::missingEntry,   O::create,          pathNotFound},
    {C::noRoom,         O::create,          tooManyFiles},
    {every,             O::size,            badRecordNumber},  // the move to the end refused
    {every,             O::setUnprocessed,  deviceIoError},
    {C::badPosition,    O::readFile,        badRecordNumber},  // the move to the offset refused
    {C::badPosition,    O::writeFile,       badRecordNumber},
    {C::noRoom,         O::writeFile,       diskFull},
    // A pipe's positions refused at a read or a write, and a socket at its opening (the host
    // opens none): neither has positions to read or write at.
    {C::noPositions,    every,              badRecordNumber},
    // Trouble with a disk or device, whichever step met it.
    {C::ioError,        every,              deviceIoError},
    {C::writeFault,     every,              deviceFault},
    {C::outOfPaper,     every,              outOfPaper},
    {C::noSuchUnit,     every,              deviceUnavailable},
    {C::writeProtected, every,              permissionDenied},
    {C::notReady,       every,              diskNotReady},
    {C::unknownMedium,  every,              diskMediaError},
    {C::timedOut,       every,              deviceTimeout},
    // Any other refusal of a device is its I/O error.
    {every,             O::deviceTransfer,  deviceIoError},
    {every,             O::closeDevice,     deviceIoError},
    {C::shareOrLock,    every,              permissionDenied},
};
// clang-format on

// Every other refusal: access denied, no free handle, a directory's name, and what the host
// names no cause for.
constexpr ErrorNumber otherRefusalNumber = pathFileAccessError;

}  // namespace

ErrorNumber refusalNumber(HostCondition condition, HostOperation operation) {
  for (const RefusalRow& row : refusalRows) {
    if ((!row.condition || *row.condition == condition) &&
        (!row.operation || *row.operation == operation)) {
      return row.number;
    }
  }
  return otherRefusalNumber;
}

}  // namespace korvane
