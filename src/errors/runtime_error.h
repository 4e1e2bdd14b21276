#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>

namespace korvane {

// The place in the program from which a failing operation was called, shown in the report as
// SSSS:OOOO. The segment names the calling source file, the offset its line.
struct Location {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;

  static Location of(const std::source_location& where);
  friend bool operator==(const Location&, const Location&) = default;
};

// A numbered run-time error. It is thrown by raiseError and ends the program: only the end of the
// program (ProgramEnd) takes it, to print the report.
struct RuntimeError {
  std::uint8_t errorNumber = 5;
  Location location;
};

// Keys of the message table: class 0x10 holds the run-time error messages, class 0x80 the pieces
// of the report, the break and the end prompt.
namespace message {
inline constexpr std::uint16_t errorClass = 0x1000;
inline constexpr std::uint16_t redoFromStart = 0x8000;
inline constexpr std::uint16_t hitAnyKey = 0x8007;
inline constexpr std::uint16_t in = 0x8008;
inline constexpr std::uint16_t module = 0x800B;
inline constexpr std::uint16_t atAddress = 0x800C;
inline constexpr std::uint16_t breakMark = 0x800D;
}  // namespace message

// The text under a key of the message table; empty when the table has none.
std::string_view messageText(std::uint16_t key);

// The message of an error number: "Illegal function call" outside 1 to 255, "Unprintable error"
// for a number without a message of its own.
std::string_view errorMessage(int number);

// The report line, without the line ends around it:
// "<message> in module KORVANE  at address SSSS:OOOO".
std::string reportLine(const RuntimeError& error);

// Raises run-time error `number` (0 or outside 1 to 255 becomes 5). Never returns.
[[noreturn]] void raiseError(int number, Location location);
[[noreturn]] void raiseError(int number,
                             const std::source_location& where = std::source_location::current());

}  // namespace korvane
