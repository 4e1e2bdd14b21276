#pragma once

#include <cstdint>

#include "files/host_errors.h"

namespace korvane {

// The Windows system error codes (GetLastError) that the file table tells apart, with their
// values as the system defines them, so that the table below needs no Windows header.
namespace windows_error {
inline constexpr std::uint32_t fileNotFound = 2;
inline constexpr std::uint32_t pathNotFound = 3;
inline constexpr std::uint32_t tooManyOpenFiles = 4;
inline constexpr std::uint32_t accessDenied = 5;
inline constexpr std::uint32_t notEnoughMemory = 8;
inline constexpr std::uint32_t outOfMemory = 14;
inline constexpr std::uint32_t invalidDrive = 15;
inline constexpr std::uint32_t writeProtect = 19;
inline constexpr std::uint32_t badUnit = 20;
inline constexpr std::uint32_t notReady = 21;
inline constexpr std::uint32_t crc = 23;
inline constexpr std::uint32_t seek = 25;
inline constexpr std::uint32_t notDosDisk = 26;
inline constexpr std::uint32_t sectorNotFound = 27;
inline constexpr std::uint32_t outOfPaper = 28;
inline constexpr std::uint32_t writeFault = 29;
inline constexpr std::uint32_t readFault = 30;
inline constexpr std::uint32_t genFailure = 31;
inline constexpr std::uint32_t sharingViolation = 32;
inline constexpr std::uint32_t lockViolation = 33;
inline constexpr std::uint32_t handleEof = 38;
inline constexpr std::uint32_t handleDiskFull = 39;
inline constexpr std::uint32_t badNetPath = 53;
inline constexpr std::uint32_t devNotExist = 55;
inline constexpr std::uint32_t badNetName = 67;
inline constexpr std::uint32_t fileExists = 80;
inline constexpr std::uint32_t cannotMake = 82;
inline constexpr std::uint32_t diskFull = 112;
inline constexpr std::uint32_t semTimeout = 121;
inline constexpr std::uint32_t negativeSeek = 131;
inline constexpr std::uint32_t alreadyExists = 183;
inline constexpr std::uint32_t fileTooLarge = 223;
inline constexpr std::uint32_t operationAborted = 995;
inline constexpr std::uint32_t unrecognizedVolume = 1005;
inline constexpr std::uint32_t ioDevice = 1117;
inline constexpr std::uint32_t noMediaInDrive = 1112;
inline constexpr std::uint32_t userMappedFile = 1224;
inline constexpr std::uint32_t diskQuotaExceeded = 1295;
inline constexpr std::uint32_t noSystemResources = 1450;
inline constexpr std::uint32_t timeout = 1460;
inline constexpr std::uint32_t unrecognizedMedia = 1785;
inline constexpr std::uint32_t notEnoughQuota = 1816;
}  // namespace windows_error

// Sorts a Windows system error code into its condition; a code without a row of its own is
// `otherRefusal`. The Windows host's hostCondition is this table.
HostCondition windowsHostCondition(std::uint32_t code);

}  // namespace korvane
