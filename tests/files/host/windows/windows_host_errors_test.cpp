#include "files/host/windows/windows_host_errors.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using C = HostCondition;
using O = HostOperation;

// Every row of the Windows host's table: the system's code, its condition, and the number a
// refusal of that kind gives where an opening meets it and where a write of a file does.
TEST(WindowsHostCondition, SortsEachSystemErrorCode) {
  struct Row {
    std::uint32_t code;
    C condition;
    int atOpen;
    int atWrite;
  };
  // clang-format off
  const Row rows[] = {
      {2,    C::missingEntry,   53, 75},  // ERROR_FILE_NOT_FOUND
      {3,    C::missingPath,    76, 75},  // ERROR_PATH_NOT_FOUND
      {53,   C::missingPath,    76, 75},  // ERROR_BAD_NETPATH
      {67,   C::missingPath,    76, 75},  // ERROR_BAD_NET_NAME
      {5,    C::accessDenied,   75, 75},  // ERROR_ACCESS_DENIED
      {32,   C::shareOrLock,    70, 70},  // ERROR_SHARING_VIOLATION
      {33,   C::shareOrLock,    70, 70},  // ERROR_LOCK_VIOLATION
      {1224, C::shareOrLock,    70, 70},  // ERROR_USER_MAPPED_FILE
      {19,   C::writeProtected, 70, 70},  // ERROR_WRITE_PROTECT
      {4,    C::noFreeHandle,   75, 75},  // ERROR_TOO_MANY_OPEN_FILES
      {39,   C::noRoom,         75, 61},  // ERROR_HANDLE_DISK_FULL
      {112,  C::noRoom,         75, 61},  // ERROR_DISK_FULL
      {82,   C::noRoom,         75, 61},  // ERROR_CANNOT_MAKE
      {1295, C::noRoom,         75, 61},  // ERROR_DISK_QUOTA_EXCEEDED
      {223,  C::noRoom,         75, 61},  // ERROR_FILE_TOO_LARGE
      {23,   C::ioError,        57, 57},  // ERROR_CRC
      {25,   C::ioError,        57, 57},  // ERROR_SEEK
      {27,   C::ioError,        57, 57},  // ERROR_SECTOR_NOT_FOUND
      {30,   C::ioError,        57, 57},  // ERROR_READ_FAULT
      {31,   C::ioError,        57, 57},  // ERROR_GEN_FAILURE
      {1117, C::ioError,        57, 57},  // ERROR_IO_DEVICE
      {29,   C::writeFault,     25, 25},  // ERROR_WRITE_FAULT
      {28,   C::outOfPaper,     27, 27},  // ERROR_OUT_OF_PAPER
      {15,   C::noSuchUnit,     68, 68},  // ERROR_INVALID_DRIVE
      {20,   C::noSuchUnit,     68, 68},  // ERROR_BAD_UNIT
      {55,   C::noSuchUnit,     68, 68},  // ERROR_DEV_NOT_EXIST
      {21,   C::notReady,       71, 71},  // ERROR_NOT_READY
      {1112, C::notReady,       71, 71},  // ERROR_NO_MEDIA_IN_DRIVE
      {26,   C::unknownMedium,  72, 72},  // ERROR_NOT_DOS_DISK
      {1785, C::unknownMedium,  72, 72},  // ERROR_UNRECOGNIZED_MEDIA
      {1005, C::unknownMedium,  72, 72},  // ERROR_UNRECOGNIZED_VOLUME
      {121,  C::timedOut,       24, 24},  // ERROR_SEM_TIMEOUT
      {1460, C::timedOut,       24, 24},  // ERROR_TIMEOUT
      {8,    C::outOfMemory,    7,  75},  // ERROR_NOT_ENOUGH_MEMORY
      {14,   C::outOfMemory,    7,  75},  // ERROR_OUTOFMEMORY
      {1450, C::outOfMemory,    7,  75},  // ERROR_NO_SYSTEM_RESOURCES
      {1816, C::outOfMemory,    7,  75},  // ERROR_NOT_ENOUGH_QUOTA
      {131,  C::badPosition,    75, 63},  // ERROR_NEGATIVE_SEEK
      {995,  C::interrupted,    75, 75},  // ERROR_OPERATION_ABORTED
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(windowsHostCondition(row.code), row.condition) << row.code;
    EXPECT_EQ(hostCondition(static_cast<int>(row.code)), row.condition) << row.code;
    EXPECT_EQ(numberOf(refusalNumber(row.condition, O::open)), row.atOpen) << row.code;
    EXPECT_EQ(numberOf(refusalNumber(row.condition, O::writeFile)), row.atWrite) << row.code;
  }
}

TEST(WindowsHostCondition, EveryOtherCodeIsAnOtherRefusal) {
  // ERROR_SUCCESS, ERROR_INVALID_FUNCTION, ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER,
  // ERROR_INVALID_NAME, ERROR_FILE_EXISTS, and codes the system does not have.
  for (std::uint32_t code : {0u, 1u, 6u, 87u, 123u, 80u, 0xFFFFFFFFu, 100000u}) {
    EXPECT_EQ(windowsHostCondition(code), C::otherRefusal) << code;
  }
}

}  // namespace
}  // namespace korvane
