#include "errors/program_end.h"

#include <array>
#include <new>

namespace korvane {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// Every failing round of the end hooks frees at least one file, and the table holds 255 at
// most: past this many rounds a hook fails for good, and the end stops trying.
constexpr int mostHookRounds = 256;

}  // namespace

void endProgram() { throw EndRequest::normal; }

void breakProgram() { throw EndRequest::breakKey; }

void hangUpProgram() { throw EndRequest::hangUp; }

int ProgramEnd::run(const std::function<void()>& body) {
  bool showPrompt = false;
  try {
    body();
  } catch (...) {
    showPrompt = printCause(std::current_exception());
  }
  // A hook that fails is reported like any other error, and the end begins again.
  for (int round = 0; round < mostHookRounds && !runHooks(); ++round) showPrompt = true;

  if (showPrompt && console_.bothStreamsOnConsole()) endPrompt();
  return 0;
}

bool ProgramEnd::printCause(std::exception_ptr ended) {
  try {
    std::rethrow_exception(ended);
  } catch (const RuntimeError& error) {
    report(error);
  } catch (EndRequest request) {
    if (request != EndRequest::breakKey) return false;
    console_.discardTypedKeys();
    console_.writeText(messageText(message::breakMark));
  } catch (const std::bad_alloc&) {
    report({numberOf(ErrorNumber::outOfMemory), outsideFailureSite});
  } catch (...) {
    report({numberOf(ErrorNumber::unexpectedFailure), outsideFailureSite});
  }
  return true;
}

// The report leaves in one write, and needs no memory: it may be what ran out.
void ProgramEnd::report(const RuntimeError& error) {
  const ReportLine line = reportLine(error);
  std::array<char, sizeof line.bytes + 2 * lineEnd.size()> text{};
  std::size_t length = lineEnd.copy(text.data(), lineEnd.size());
  length += line.text().copy(text.data() + length, line.length);
  length += lineEnd.copy(text.data() + length, lineEnd.size());
  console_.writeText(std::string_view(text.data(), length));
}

bool ProgramEnd::runHooks() {
  try {
    for (const auto& hook : hooks_) hook();
    return true;
  } catch (...) {
    printCause(std::current_exception());
    return false;
  }
}

// The end prompt cannot fail: whatever its wait meets, the end goes on.
void ProgramEnd::endPrompt() {
  console_.writeText(lineEnd);
  console_.writeText(messageText(message::hitAnyKey));
  try {
    console_.awaitAnyKey(messageText(message::hitAnyKey));
  } catch (...) {
  }
  console_.writeText(lineEnd);
}

}  // namespace korvane
