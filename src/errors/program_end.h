#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "errors/runtime_error.h"

namespace korvane {

// What the end of the program needs of the console.
class EndConsole {
 public:
  virtual ~EndConsole() = default;
  // Bytes to standard output, after everything the dialog has written.
  virtual void writeText(std::string_view bytes) = 0;
  // Both standard streams are the interactive console: only then is the end prompt shown.
  virtual bool bothStreamsOnConsole() const = 0;
  virtual void discardTypedKeys() = 0;
  virtual void awaitAnyKey() = 0;
};

// The normal end, and the stop on an empty answer. Never returns.
[[noreturn]] void endProgram();

// The break, when a prompt reads Ctrl+C or Ctrl+Break. Never returns.
[[noreturn]] void breakProgram();

// The end when the terminal has gone away or the process is told to stop (SIGTERM, SIGHUP):
// the end hooks run, and nothing is printed or awaited. Never returns.
[[noreturn]] void hangUpProgram();

// The three ends of the program. The program's body runs under run(); whichever way it ends
// (endProgram, raiseError or breakProgram), run() prints what that end prints, runs the end
// hooks, shows the end prompt where it is due, and gives the exit status, always 0.
class ProgramEnd {
 public:
  explicit ProgramEnd(EndConsole& console) : console_(console) {}

  // Registers an action that every end runs, in the order of registration.
  void addEndHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

  int run(const std::function<void()>& body);

 private:
  void report(const RuntimeError& error);
  bool runHooks();  // false when a hook raised an error, which is then reported

  EndConsole& console_;
  std::vector<std::function<void()>> hooks_;
};

}  // namespace korvane
