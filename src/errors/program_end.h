#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <vector>

#include "errors/runtime_error.h"

namespace korvane {

/// What the end of the program needs of the console.
class EndConsole {
 public:
  virtual ~EndConsole() = default;
  /// Bytes to standard output, after everything the dialog has written.
  virtual void writeText(std::string_view bytes) = 0;
  /// Both standard streams are the interactive console: only then is the end prompt shown.
  virtual bool bothStreamsOnConsole() const = 0;
  virtual void discardTypedKeys() = 0;
  // Waits for one key; `prompt` stands on the cursor's row, and comes again on a row of its own
  // where the program was stopped and continued in the wait.
  virtual void awaitAnyKey(std::string_view prompt) = 0;
};

/// The ends other than a run-time error, thrown by their functions below and taken only by
/// ProgramEnd::run.
enum class EndRequest {
  normal,    // endProgram: the normal end, and the stop on an empty answer
  breakKey,  // breakProgram: Ctrl+C or Ctrl+Break at a prompt
  hangUp,    // hangUpProgram: the terminal went away, or the process was told to end
};

/// The normal end, and the stop on an empty answer. Never returns.
[[noreturn]] void endProgram();

/// The break, when a prompt reads Ctrl+C or Ctrl+Break. Never returns.
[[noreturn]] void breakProgram();

/// The end when the terminal has gone away or the process is told to end (SIGTERM, SIGHUP,
/// SIGQUIT): the end hooks run, and nothing is printed or awaited. Never returns.
[[noreturn]] void hangUpProgram();

/// The program end's own places in a report.
inline constexpr std::uint16_t programEndSegment = 0x0010;
/// A failure of an end hook: a file that cannot be closed at the end.
inline constexpr Location endHookSite{programEndSegment, 0x0001};
/// A failure that is none of the program's own errors: memory that ran out, or anything else
/// that left the body.
inline constexpr Location outsideFailureSite{programEndSegment, 0x0002};

/// The three ends of the program: run() runs the body, prints what its end prints, runs the
/// end hooks, shows the end prompt where it is due and gives the exit status, always 0.
class ProgramEnd {
 public:
  explicit ProgramEnd(EndConsole& console) : console_(console) {}

  /// Registers an action that every end runs, in the order of registration.
  void addEndHook(std::function<void()> hook) { hooks_.push_back(std::move(hook)); }

  /// Out of memory anywhere ends as error 7, any other exception that leaves the body as a
  /// number without a message; nothing leaves run().
  int run(const std::function<void()>& body);

 private:
  /// Prints what the way of ending prints (a report, or the break mark); true when it is one
  /// that the end prompt follows.
  bool printCause(std::exception_ptr ended);
  void report(const RuntimeError& error);
  /// False when a hook failed, which is then reported.
  bool runHooks();
  void endPrompt();

  EndConsole& console_;
  std::vector<std::function<void()>> hooks_;
};

}  // namespace korvane
