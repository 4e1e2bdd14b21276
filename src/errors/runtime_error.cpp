#include "errors/runtime_error.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace korvane {
namespace {

constexpr std::string_view moduleField = "KORVANE ";  // the module name in a field of 8

constexpr std::array<std::pair<std::uint16_t, std::string_view>, 29> messageTable{{
    {0x1005, "Illegal function call"},
    {0x1007, "Out of memory"},
    {0x100D, "Type mismatch"},
    {0x1018, "Device timeout"},
    {0x1019, "Device fault"},
    {0x101B, "Out of paper"},
    {0x1034, "Bad file name or number"},
    {0x1035, "File not found"},
    {0x1036, "Bad file mode"},
    {0x1037, "File already open"},
    {0x1039, "Device I/O error"},
    {0x103D, "Disk full"},
    {0x103E, "Input past end of file"},
    {0x103F, "Bad record number"},
    {0x1040, "Bad file name"},
    {0x1043, "Too many files"},
    {0x1044, "Device unavailable"},
    {0x1046, "Permission denied"},
    {0x1047, "Disk not ready"},
    {0x1048, "Disk-media error"},
    {0x104B, "Path/File access error"},
    {0x104C, "Path not found"},
    {0x10FF, "Unprintable error"},
    {message::redoFromStart, "Redo from start"},
    {message::hitAnyKey, "Hit any key to return to system"},
    {message::in, " in "},
    {message::module, "module "},
    {message::atAddress, " at address "},
    {message::breakMark, "*Break*"},
}};

// The source files that call services, numbered for the segment of a location. A file that is
// not listed gets segment 0x00FF.
constexpr std::array<std::string_view, 12> callerFiles{
    "main.cpp",          "conversion_run.cpp",   "source_font_reader.cpp", "target_font_writer.cpp",
    "letter_packer.cpp", "console.cpp",          "line_editor.cpp",        "file_table.cpp",
    "form_path.cpp",     "program_end.cpp",      "runtime_error.cpp",      "keyboard.cpp",
};

int validNumber(int number) { return number >= 1 && number <= 255 ? number : 5; }

}  // namespace

Location Location::of(const std::source_location& where) {
  std::string_view file = where.file_name();
  if (auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) {
    file.remove_prefix(slash + 1);
  }
  auto found = std::find(callerFiles.begin(), callerFiles.end(), file);
  auto segment = found == callerFiles.end() ? 0x00FF : 0x0010 + (found - callerFiles.begin());
  return {static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(where.line())};
}

std::string_view messageText(std::uint16_t key) {
  for (const auto& [k, text] : messageTable) {
    if (k == key) return text;
  }
  return {};
}

std::string_view errorMessage(int number) {
  auto text = messageText(static_cast<std::uint16_t>(message::errorClass + validNumber(number)));
  return text.empty() ? messageText(message::errorClass + 255) : text;
}

std::string reportLine(const RuntimeError& error) {
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", unsigned{error.location.segment},
                unsigned{error.location.offset});
  std::string line(errorMessage(error.errorNumber));
  line += messageText(message::in);
  line += messageText(message::module);
  line += moduleField;
  line += messageText(message::atAddress);
  line += address;
  return line;
}

void raiseError(int number, Location location) {
  throw RuntimeError{static_cast<std::uint8_t>(validNumber(number)), location};
}

void raiseError(int number, const std::source_location& where) {
  raiseError(number, Location::of(where));
}

}  // namespace korvane
