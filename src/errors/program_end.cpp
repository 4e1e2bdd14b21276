#include "errors/program_end.h"

#include "errors/runtime_error.h"

namespace korvane {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// The ends other than a run-time error travel up to ProgramEnd::run as these.
enum class EndRequest { normal, breakKey, hangUp };

}  // namespace

void endProgram() { throw EndRequest::normal; }

void breakProgram() { throw EndRequest::breakKey; }

void hangUpProgram() { throw EndRequest::hangUp; }

int ProgramEnd::run(const std::function<void()>& body) {
  bool showPrompt = false;
  try {
    body();
  } catch (const RuntimeError& error) {
    report(error);
    showPrompt = true;
  } catch (EndRequest request) {
    if (request == EndRequest::breakKey) {
      console_.discardTypedKeys();
      console_.writeText(messageText(message::breakMark));
      showPrompt = true;
    }
  }
  // A hook that fails is reported like any other error, and the end begins again.
  while (!runHooks()) showPrompt = true;

  if (showPrompt && console_.bothStreamsOnConsole()) {
    console_.writeText(lineEnd);
    console_.writeText(messageText(message::hitAnyKey));
    console_.awaitAnyKey();
    console_.writeText(lineEnd);
  }
  return 0;
}

void ProgramEnd::report(const RuntimeError& error) {
  std::string text(lineEnd);
  text += reportLine(error);
  text += lineEnd;
  console_.writeText(text);
}

bool ProgramEnd::runHooks() {
  try {
    for (const auto& hook : hooks_) hook();
    return true;
  } catch (const RuntimeError& error) {
    report(error);
    return false;
  }
}

}  // namespace korvane
