#pragma once

#include <cstdint>

namespace korvane {

/// The run-time error numbers that the program raises, one name each; a number is the low byte
/// of its message's key.
enum class ErrorNumber : std::uint8_t {
  // A failure from outside the program's own errors (anything but memory that runs out); with
  // no row in the message table, it reports "Unprintable error".
  unexpectedFailure = 1,
  illegalFunctionCall = 5,
  outOfMemory = 7,
  typeMismatch = 13,
  deviceTimeout = 24,
  deviceFault = 25,
  outOfPaper = 27,
  badFileNameOrNumber = 52,
  fileNotFound = 53,
  badFileMode = 54,
  fileAlreadyOpen = 55,
  deviceIoError = 57,
  diskFull = 61,
  inputPastEndOfFile = 62,
  badRecordNumber = 63,
  badFileName = 64,
  tooManyFiles = 67,
  deviceUnavailable = 68,
  permissionDenied = 70,
  diskNotReady = 71,
  diskMediaError = 72,
  pathFileAccessError = 75,
  pathNotFound = 76,
  unprintableError = 255,
};

/// The number as raiseError takes it.
constexpr int numberOf(ErrorNumber number) { return static_cast<int>(number); }

}  // namespace korvane
