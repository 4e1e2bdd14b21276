/*
 * Pins the mapping from a refused host operation to the error number a program sees. The number
 * depends on the pair, not on the condition alone: missingEntry gives 53 at open, 76 at create and
 * 75 at lookUp. The rows run from pairs with a number of their own, through disk and device
 * troubles that mostly hold at whichever step they occur, to pairs that fall through to 75.
 * Changing one rule can therefore move rows in another group.
 */
#include "files/host_errors.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Each row of the refusal table, and what falls through to the default.
TEST(RefusalNumber, GivesEachConditionAtEachStepItsNumber) {
  using C = HostCondition;
  using O = HostOperation;
  // One expected result for a condition met during an operation. Where a narrow rule and a broad
  // one both fit, the rows show which must win: ioError is 57 at open but 63 at size, and
  // shareOrLock is 70 for a file but 57 at deviceTransfer.
  struct Row {
    C condition;
    O operation;
    int number;
  };
  // clang-format off
  const Row rows[] = {
      {C::missingPath,    O::lookUp,         76},
      {C::outOfMemory,    O::lookUp,         7},
      {C::missingPath,    O::listDirectory,  76},
      {C::missingEntry,   O::listDirectory,  76},
      {C::outOfMemory,    O::listDirectory,  7},
      {C::missingPath,    O::open,           76},
      {C::missingEntry,   O::open,           53},
      {C::outOfMemory,    O::open,           7},
      {C::missingPath,    O::create,         76},
      {C::missingEntry,   O::create,         76},
      {C::noRoom,         O::create,         67},
      {C::ioError,        O::size,           63},
      {C::otherRefusal,   O::size,           63},
      {C::accessDenied,   O::setUnprocessed, 57},
      {C::badPosition,    O::readFile,       63},
      {C::badPosition,    O::writeFile,      63},
      {C::noRoom,         O::writeFile,      61},
      {C::noPositions,    O::open,           63},
      {C::noPositions,    O::readFile,       63},
      {C::noPositions,    O::writeFile,      63},
      // The troubles of a disk or device, at any step.
      {C::ioError,        O::lookUp,         57},
      {C::ioError,        O::listDirectory,  57},
      {C::ioError,        O::open,           57},
      {C::ioError,        O::handleKind,     57},
      {C::ioError,        O::closeFile,      57},
      {C::noSuchUnit,     O::open,           68},
      {C::noSuchUnit,     O::deviceTransfer, 68},
      {C::writeProtected, O::create,         70},
      {C::writeProtected, O::writeFile,      70},
      {C::notReady,       O::readFile,       71},
      {C::unknownMedium,  O::open,           72},
      {C::timedOut,       O::deviceTransfer, 24},
      {C::writeFault,     O::writeFile,      25},
      {C::writeFault,     O::deviceTransfer, 25},
      {C::outOfPaper,     O::deviceTransfer, 27},
      {C::outOfPaper,     O::closeDevice,    27},
      // A device's other refusals, then a file's share or lock.
      {C::shareOrLock,    O::deviceTransfer, 57},
      {C::otherRefusal,   O::deviceTransfer, 57},
      {C::noRoom,         O::deviceTransfer, 57},
      {C::badPosition,    O::deviceTransfer, 57},
      {C::accessDenied,   O::closeDevice,    57},
      {C::shareOrLock,    O::readFile,       70},
      {C::shareOrLock,    O::open,           70},
      {C::shareOrLock,    O::closeFile,      70},
      // The default.
      {C::accessDenied,   O::open,           75},
      {C::namesDirectory, O::open,           75},
      {C::noFreeHandle,   O::open,           75},
      {C::badPosition,    O::open,           75},
      {C::missingEntry,   O::lookUp,         75},
      {C::accessDenied,   O::lookUp,         75},
      {C::accessDenied,   O::listDirectory,  75},
      {C::noFreeHandle,   O::listDirectory,  75},
      {C::outOfMemory,    O::create,         75},
      {C::accessDenied,   O::create,         75},
      {C::missingEntry,   O::handleKind,     75},
      {C::noRoom,         O::readFile,       75},
      {C::otherRefusal,   O::writeFile,      75},
      {C::interrupted,    O::readFile,       75},
      {C::accessDenied,   O::closeFile,      75},
  };
  // clang-format on
  for (const Row& row : rows) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, so one run shows the
    // whole effect of a changed rule. The message gives both enum values as integers, to be
    // matched against the order of their declarations.
    EXPECT_EQ(numberOf(refusalNumber(row.condition, row.operation)), row.number)
        << static_cast<int>(row.condition) << " at " << static_cast<int>(row.operation);
  }
}

}  // namespace
}  // namespace korvane
