/*
 * Turns error numbers into message texts and a one-line report, and throws the errors themselves.
 * Both the throw and the lookup pass a number through the same range rule, so a raised error and
 * its printed message agree. The texts are constant tables and the report is built in fixed
 * buffers, so reporting still works once memory has run out.
 */
#include "errors/runtime_error.h"

#include <cstdio>
#include <utility>

namespace korvane {
namespace {

constexpr std::string_view moduleField = "KORVANE ";  // the module name in a field of 8

// The run-time error messages under their numbers: class 0x10 of the message table.
constexpr std::pair<ErrorNumber, std::string_view> errorMessages[] = {
    {ErrorNumber::illegalFunctionCall, "Illegal function call"},
    {ErrorNumber::outOfMemory, "Out of memory"},
    {ErrorNumber::typeMismatch, "Type mismatch"},
    {ErrorNumber::deviceTimeout, "Device timeout"},
    {ErrorNumber::deviceFault, "Device fault"},
    {ErrorNumber::outOfPaper, "Out of paper"},
    {ErrorNumber::badFileNameOrNumber, "Bad file name or number"},
    {ErrorNumber::fileNotFound, "File not found"},
    {ErrorNumber::badFileMode, "Bad file mode"},
    {ErrorNumber::fileAlreadyOpen, "File already open"},
    {ErrorNumber::deviceIoError, "Device I/O error"},
    {ErrorNumber::diskFull, "Disk full"},
    {ErrorNumber::inputPastEndOfFile, "Input past end of file"},
    {ErrorNumber::badRecordNumber, "Bad record number"},
    {ErrorNumber::badFileName, "Bad file name"},
    {ErrorNumber::tooManyFiles, "Too many files"},
    {ErrorNumber::deviceUnavailable, "Device unavailable"},
    {ErrorNumber::permissionDenied, "Permission denied"},
    {ErrorNumber::diskNotReady, "Disk not ready"},
    {ErrorNumber::diskMediaError, "Disk-media error"},
    {ErrorNumber::pathFileAccessError, "Path/File access error"},
    {ErrorNumber::pathNotFound, "Path not found"},
    {ErrorNumber::unprintableError, "Unprintable error"},
};

// The pieces of the report, the break and the end prompt: class 0x80.
constexpr std::pair<std::uint16_t, std::string_view> pieces[] = {
    {message::redoFromStart, "Redo from start"},
    {message::hitAnyKey, "Hit any key to return to system"},
    {message::in, " in "},
    {message::module, "module "},
    {message::atAddress, " at address "},
    {message::breakMark, "*Break*"},
};

// The number itself from 1 to 255; any other becomes 5.
int numberOrIllegalCall(int number) {
  // Keeps the result within a byte: raiseError narrows it to 8 bits, where 256 would otherwise
  // turn into 0.
  return number >= 1 && number <= 255 ? number : numberOf(ErrorNumber::illegalFunctionCall);
}

}  // namespace

// Scans both tables in turn; the views point at string literals, so they stay valid for the whole
// run.
std::string_view messageText(std::uint16_t key) {
  for (const auto& [number, text] : errorMessages) {
    if (message::keyOf(number) == key) return text;
  }
  for (const auto& [pieceKey, text] : pieces) {
    if (pieceKey == key) return text;
  }
  return {};
}

std::string_view errorMessage(int number) {
  auto text =
      messageText(static_cast<std::uint16_t>(message::errorClass + numberOrIllegalCall(number)));
  // Number 1 has no row, so key 0x1001 finds nothing and the text of 255 stands in; that row must
  // stay in the table.
  return text.empty() ? messageText(message::keyOf(ErrorNumber::unprintableError)) : text;
}

ReportLine reportLine(const RuntimeError& error) {
  ReportLine line;
  auto put = [&line](std::string_view piece) {
    // A piece that doesn't fit is cut, so length never passes the buffer's size and this
    // subtraction can't wrap.
    piece = piece.substr(0, line.bytes.size() - line.length);
    piece.copy(line.bytes.data() + line.length, piece.size());
    line.length += piece.size();
  };
  // Two 16-bit values as four hex digits each, the colon and the closing zero: exactly 10
  // characters.
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", unsigned{error.location.segment},
                unsigned{error.location.offset});
  put(errorMessage(error.errorNumber));
  put(messageText(message::in));
  put(messageText(message::module));
  put(moduleField);
  put(messageText(message::atAddress));
  put(address);
  return line;
}

void raiseError(int number, Location location) {
  throw RuntimeError{static_cast<std::uint8_t>(numberOrIllegalCall(number)), location};
}

}  // namespace korvane
