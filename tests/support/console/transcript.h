#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "errors/location.h"
#include "version.h"

namespace korvane::testing {

// The converter's dialog as its user meets it, spelled out once for every test and fuzz target:
// the banner with the version the build gives the program, the two prompts, the closing count and
// an error's report. On a redirected standard output every line ends in CR LF; on a screen the
// lines are rows.

/// The banner's text.
inline std::string bannerText() { return std::string("KORVANE ver.") + programVersion; }

/// The prompts, each written before its answer.
inline const std::string oldPrompt = "Old file  : ";
inline const std::string newPrompt = "New file  : ";

/// A prompt's row on a screen before anything is typed: a screen's text keeps no trailing blank.
inline const std::string oldPromptRow = oldPrompt.substr(0, oldPrompt.size() - 1);
inline const std::string newPromptRow = newPrompt.substr(0, newPrompt.size() - 1);

/// The rows above the first prompt on a screen wide enough for the banner.
inline std::vector<std::string> bannerRows() { return {"", bannerText(), ""}; }

/// The banner's three lines on a redirected output.
inline std::string banner() { return "\r\n" + bannerText() + "\r\n\r\n"; }

/// The banner and both prompts with their answers echoed, on a redirected output.
inline std::string dialog(const std::string& source, const std::string& target) {
  return banner() + oldPrompt + source + "\r\n" + newPrompt + target + "\r\n";
}

/// The closing lines of a run that converted `count` letters, on a redirected output.
inline std::string countLines(int count) {
  char line[40];
  std::snprintf(line, sizeof line, "\r\n%3d Letters converted\r\n\r\n", count);
  return line;
}

/// A report's text up to the address, which follows as SSSS:OOOO.
inline std::string reportText(std::string_view message) {
  return std::string(message) + " in module KORVANE  at address ";
}

/// A report on a redirected output up to the address, which follows as SSSS:OOOO and CR LF.
inline std::string reportStart(std::string_view message) { return "\r\n" + reportText(message); }

/// The whole report of an error raised at `site`, on a redirected output.
inline std::string report(std::string_view message, Location site) {
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", unsigned{site.segment},
                unsigned{site.offset});
  return reportStart(message) + address + "\r\n";
}

}  // namespace korvane::testing
