#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "errors/error_number.h"
#include "errors/location.h"

namespace korvane {

/// A numbered run-time error, thrown by raiseError; only ProgramEnd takes it, to print the report.
struct RuntimeError {
  std::uint8_t errorNumber = numberOf(ErrorNumber::illegalFunctionCall);
  Location location;
};

/// Keys of the message table: class 0x10 holds error n's message under 0x1000 + n, class 0x80
/// the pieces of the report, the break and the end prompt.
namespace message {
inline constexpr std::uint16_t errorClass = 0x1000;
inline constexpr std::uint16_t redoFromStart = 0x8000;
inline constexpr std::uint16_t hitAnyKey = 0x8007;
inline constexpr std::uint16_t in = 0x8008;
inline constexpr std::uint16_t module = 0x800B;
inline constexpr std::uint16_t atAddress = 0x800C;
inline constexpr std::uint16_t breakMark = 0x800D;

constexpr std::uint16_t keyOf(ErrorNumber number) {
  return static_cast<std::uint16_t>(errorClass + numberOf(number));
}
}  // namespace message

/// The text under a key of the message table; empty when the table has none.
std::string_view messageText(std::uint16_t key);

/// The message of an error number: "Illegal function call" outside 1 to 255, "Unprintable
/// error" for a number without a message of its own.
std::string_view errorMessage(int number);

/// The report line without its line ends: "<message> in module KORVANE  at address SSSS:OOOO".
struct ReportLine {
  // A buffer of its own: a report takes no memory, since memory may be what ran out.
  std::array<char, 96> bytes{};
  std::size_t length = 0;

  std::string_view text() const { return {bytes.data(), length}; }
};
/// The report line of an error.
ReportLine reportLine(const RuntimeError& error);

/// Raises a run-time error; never returns. A number outside 1 to 255 becomes 5.
[[noreturn]] void raiseError(int number, Location location);
[[noreturn]] inline void raiseError(ErrorNumber number, Location location) {
  raiseError(numberOf(number), location);
}

}  // namespace korvane
