/*
 * Sorts Windows system error codes into the conditions shared by all hosts, by searching a
 * constant table from the top. Callers that know only the common interface enter through
 * hostCondition, which passes its code on to windowsHostCondition. Nothing is stored between
 * calls, so the two can be called in any order.
 */
#include "files/host/windows/windows_host_errors.h"

namespace korvane {
namespace {

using C = HostCondition;
namespace e = windows_error;

// Pairs one system code with its condition. Many codes may share a condition, but a second row for
// the same code would never be reached.
struct ConditionRow {
  std::uint32_t code;
  HostCondition condition;
};

// clang-format off
constexpr ConditionRow conditionRows[] = {
    {e::fileNotFound,       C::missingEntry},
    {e::pathNotFound,       C::missingPath},
    {e::badNetPath,         C::missingPath},
    {e::badNetName,         C::missingPath},
    {e::accessDenied,       C::accessDenied},
    {e::sharingViolation,   C::shareOrLock},
    {e::lockViolation,      C::shareOrLock},
    {e::userMappedFile,     C::shareOrLock},
    {e::writeProtect,       C::writeProtected},
    {e::tooManyOpenFiles,   C::noFreeHandle},
    {e::handleDiskFull,     C::noRoom},
    {e::diskFull,           C::noRoom},
    {e::cannotMake,         C::noRoom},      // the directory takes no further entry
    {e::diskQuotaExceeded,  C::noRoom},
    {e::fileTooLarge,       C::noRoom},
    {e::crc,                C::ioError},
    {e::seek,               C::ioError},
    {e::sectorNotFound,     C::ioError},
    {e::readFault,          C::ioError},
    {e::genFailure,         C::ioError},
    {e::ioDevice,           C::ioError},
    {e::writeFault,         C::writeFault},
    {e::outOfPaper,         C::outOfPaper},
    {e::invalidDrive,       C::noSuchUnit},
    {e::badUnit,            C::noSuchUnit},
    {e::devNotExist,        C::noSuchUnit},
    {e::notReady,           C::notReady},
    {e::noMediaInDrive,     C::notReady},
    {e::notDosDisk,         C::unknownMedium},
    {e::unrecognizedMedia,  C::unknownMedium},
    {e::unrecognizedVolume, C::unknownMedium},
    {e::semTimeout,         C::timedOut},
    {e::timeout,            C::timedOut},
    {e::notEnoughMemory,    C::outOfMemory},
    {e::outOfMemory,        C::outOfMemory},
    {e::noSystemResources,  C::outOfMemory},
    {e::notEnoughQuota,     C::outOfMemory},
    {e::negativeSeek,       C::badPosition},
    {e::operationAborted,   C::interrupted},
};
// clang-format on

}  // namespace

// For example, 39 and 112 both give noRoom, while 80 matches no row and gives otherRefusal.
HostCondition windowsHostCondition(std::uint32_t code) {
  for (const ConditionRow& row : conditionRows) {
    if (row.code == code) return row.condition;
  }
  // Zero ends here too, so success has to be told apart before the call.
  return HostCondition::otherRefusal;
}

// The file table sorts this host's error codes by the table above.
HostCondition hostCondition(int errorCode) {
  // A negative code wraps to a large unsigned value, as -1 to 4294967295, which matches no row and
  // so gives otherRefusal.
  return windowsHostCondition(static_cast<std::uint32_t>(errorCode));
}

}  // namespace korvane
