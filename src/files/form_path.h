#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "errors/location.h"

namespace korvane {

/// The drives as forming a path sees them: the current drive and its current directory (no
/// drive letter, no leading separator; empty at the root). No other drive has one.
struct DriveState {
  char currentDrive = 'C';
  std::optional<std::string> currentDirectory;
};

/// The longest path that a name may form.
inline constexpr std::size_t longestPath = 129;

/// A typed file name as a full path: drive and colon, the current directory unless the name
/// starts at the root, then the name folded to upper case with its dot components resolved.
/// Raises 64 for a name that breaks a rule, 68 for a drive without a current directory.
std::string formPath(std::string_view name, const DriveState& drives, Location where);

/// The path that formPath forms, and the same path with each letter of the name in the case it
/// was typed in; a host whose names tell case apart looks for both.
struct FormedPath {
  std::string folded;
  std::string asTyped;
};
FormedPath formPathKeepingCase(std::string_view name, const DriveState& drives, Location where);

/// Folds a to z to A to Z, leaving every other byte as it is.
char foldCase(char ch);

/// Backslash and slash both part the components of a name.
inline bool isSeparator(char ch) { return ch == '\\' || ch == '/'; }

}  // namespace korvane
