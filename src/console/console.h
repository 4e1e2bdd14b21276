#pragma once

#include <list>
#include <string>
#include <string_view>

#include "console/console_host.h"
#include "console/keyboard.h"
#include "console/line_editor.h"
#include "errors/location.h"
#include "errors/program_end.h"

namespace korvane {

/// The whole dialog with the user: lines written to the console or redirected output, answers
/// read through the line editor from the keyboard or, byte by byte, from redirected input.
class Console : public EndConsole {
 public:
  /// Decides once whether each standard stream is the console or redirected.
  Console(ConsoleHost& host, Keyboard& keyboard);

  bool inputRedirected() const { return inputRedirected_; }
  bool outputRedirected() const { return outputRedirected_; }

  /// The text and a line end, in one write.
  void writeLine(std::string_view text);

  /// Writes `format` with its run of '#' replaced by `value`, right-aligned in as many positions.
  void writeFormattedLine(std::string_view format, float value);

  /// Asks until an answer holds a single item; ends the program instead at the end of redirected
  /// input (error 62, reported at `where`), a break, a hang-up or a lost terminal.
  std::string askItem(std::string_view prompt, Location where);

  // What the end of the program uses.
  void writeText(std::string_view bytes) override { host_.writeOutput(bytes); }
  bool bothStreamsOnConsole() const override { return !inputRedirected_ && !outputRedirected_; }
  void discardTypedKeys() override;
  void awaitAnyKey(std::string_view prompt) override;

 private:
  // One read of the input and what its keys did to the line.
  struct FedInput {
    ReadOutcome outcome;
    EditStep step;  // with data only
  };

  std::string editLine(std::string_view prompt, Location where);
  FedInput feedRedirected(LineEditor& editor);
  FedInput feedKeyboard(LineEditor& editor);

  ConsoleHost& host_;
  Keyboard& keyboard_;
  bool inputRedirected_;
  bool outputRedirected_;
  // Keys read from the keyboard after the Enter that ended a line. (A list takes no memory until
  // it holds a key, so that a console is made before anything can run out.)
  std::list<Key> typedAhead_;
};

/// The text of a formatted line, without its line end.
std::string formatLine(std::string_view format, float value);

}  // namespace korvane
