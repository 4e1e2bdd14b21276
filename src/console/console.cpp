#include "console/console.h"

#include <cmath>
#include <optional>

#include "console/line_editor.h"
#include "console/split_item.h"
#include "console/terminal/line_view.h"
#include "errors/runtime_error.h"

namespace korvane {
namespace {

constexpr std::string_view lineEnd = "\r\n";

// Where the line is shown while it is edited: on standard output when that is the console, on
// the terminal behind standard input when only the input is the console, nowhere when both are
// redirected.
class LineEcho {
 public:
  // The prompt is on the screen when the output is; else the line starts at the row's start.
  LineEcho(ConsoleHost& host, bool toOutput, bool toScreen, std::string_view prompt)
      : host_(host),
        toOutput_(toOutput),
        toScreen_(toScreen),
        view_(makeLineView(host.screenMovesCursor(), toOutput ? prompt : std::string_view())) {}

  void show(const LineEditor& editor) {
    put(view_->draw(editor.line(), editor.cursor(), host_.screenSize()));
  }
  void toEnd() { put(view_->toEnd()); }
  // Only the terminal behind standard input goes to the start of the next row: standard output
  // takes its line end with the line that is written after.
  void nextRowOnScreenOnly() {
    if (toScreen_) host_.writeScreen(lineEnd);
  }
  // Every terminal that shows the line goes to the start of the next row.
  void nextRowOnEveryTerminal() { put(std::string(lineEnd)); }

  // The prompt and the line once more, from the start of the row the cursor is on: the screen
  // has been another program's in between, and what it shows is not known.
  void drawAnew(const LineEditor& editor) {
    put(view_->drawAnew(editor.line(), editor.cursor(), host_.screenSize()));
  }

 private:
  void put(const std::string& bytes) {
    if (bytes.empty()) return;
    if (toOutput_) host_.writeOutput(bytes);
    if (toScreen_) host_.writeScreen(bytes);
  }

  ConsoleHost& host_;
  bool toOutput_;
  bool toScreen_;
  std::unique_ptr<LineView> view_;
};

}  // namespace

Console::Console(ConsoleHost& host, Keyboard& keyboard)
    : host_(host),
      keyboard_(keyboard),
      inputRedirected_(!host.inputIsConsole()),
      outputRedirected_(!host.outputIsConsole()) {}

// A line and its line end leave in one write.
void Console::writeLine(std::string_view text) {
  host_.writeOutput(std::string(text).append(lineEnd));
}

std::string formatLine(std::string_view format, float value) {
  std::size_t field = format.find('#');
  if (field == std::string_view::npos) return std::string(format);
  std::size_t width = format.find_first_not_of('#', field);
  if (width == std::string_view::npos) width = format.size();
  width -= field;

  std::string digits = std::to_string(std::lround(value));
  std::string text(format.substr(0, field));
  if (digits.size() < width) text.append(width - digits.size(), ' ');
  text += digits;
  text += format.substr(field + width);
  return text;
}

void Console::writeFormattedLine(std::string_view format, float value) {
  writeLine(formatLine(format, value));
}

std::string Console::askItem(std::string_view prompt, Location where) {
  for (;;) {
    host_.writeOutput(prompt);
    std::string line = editLine(prompt, where);
    if (std::optional<std::string> item = splitItem(line)) return *item;
    writeLine("");
    writeLine(messageText(message::redoFromStart));
  }
}

std::string Console::editLine(std::string_view prompt, Location where) {
  LineEcho echo(host_, !outputRedirected_, outputRedirected_ && !inputRedirected_, prompt);
  LineEditor editor(inputRedirected_ ? LineEditor::redirectedGroupSize
                                     : LineEditor::unlimitedGroup);
  bool shown = !(inputRedirected_ && outputRedirected_);
  // Where the prompt ends at a row's end, the cursor goes on to the next row at once.
  if (shown) echo.show(editor);
  for (;;) {
    FedInput fed = inputRedirected_ ? feedRedirected(editor) : feedKeyboard(editor);
    switch (fed.outcome) {
      case ReadOutcome::data: break;
      case ReadOutcome::interrupt: fed.step = editor.feed(key::ctrlBreak); break;
      case ReadOutcome::endOfInput:
        if (inputRedirected_) raiseError(ErrorNumber::inputPastEndOfFile, where);
        // A keyboard whose terminal has gone away ends the run as a hang-up does.
        [[fallthrough]];
      case ReadOutcome::hangUp:
        // What comes next on the terminal (the shell's prompt) begins on a row of its own.
        echo.toEnd();
        echo.nextRowOnEveryTerminal();
        hangUpProgram();
      case ReadOutcome::stop:
        // Also while the process is stopped the shell writes on a row of its own; the line
        // comes back below it, as it was.
        echo.toEnd();
        echo.nextRowOnEveryTerminal();
        keyboard_.stopUntilContinued();
        echo.drawAnew(editor);
        continue;
    }
    for (int i = 0; i < fed.step.beeps; ++i) host_.writeOutput("\a");
    if (shown) echo.show(editor);

    switch (fed.step.outcome) {
      case EditOutcome::editing: break;
      case EditOutcome::finished:
        echo.toEnd();
        echo.nextRowOnScreenOnly();
        // On a redirected output the finished line stands right after its prompt.
        writeLine(outputRedirected_ ? editor.line() : "");
        return editor.line();
      case EditOutcome::breakRequested:
        echo.toEnd();
        echo.nextRowOnScreenOnly();  // the terminal that showed the typing is left on a fresh row
        breakProgram();
    }
  }
}

// A byte of redirected input acts as the key of its character code; the editor makes the groups.
Console::FedInput Console::feedRedirected(LineEditor& editor) {
  ByteRead read = host_.readInputByte();
  if (read.outcome != ReadOutcome::data) return {read.outcome, {}};
  return {ReadOutcome::data, editor.feed(read.byte == 0 ? key::nulTyped : Key{read.byte})};
}

// One batch of keys from the keyboard is one group of typed characters. Keys behind the Enter
// that finishes the line are kept for the next line.
Console::FedInput Console::feedKeyboard(LineEditor& editor) {
  if (typedAhead_.empty()) {
    KeysRead read = keyboard_.readKeys();
    if (read.outcome != ReadOutcome::data) return {read.outcome, {}};
    typedAhead_.assign(read.keys.begin(), read.keys.end());
  }
  EditStep step;
  while (!typedAhead_.empty() && step.outcome == EditOutcome::editing) {
    EditStep one = editor.feed(typedAhead_.front());
    typedAhead_.pop_front();
    step.beeps += one.beeps;
    step.outcome = one.outcome;
  }
  if (step.outcome == EditOutcome::editing) step.beeps += editor.endGroup().beeps;
  return {ReadOutcome::data, step};
}

void Console::awaitAnyKey(std::string_view prompt) {
  while (keyboard_.awaitAnyKey() == ReadOutcome::stop) {
    // As at a question: while the process is stopped the shell writes on a row of its own, and
    // the prompt comes back below it.
    host_.writeOutput(lineEnd);
    keyboard_.stopUntilContinued();
    host_.writeOutput("\r");
    host_.writeOutput(prompt);
  }
}

void Console::discardTypedKeys() {
  if (inputRedirected_) return;  // bytes of a redirected stream stay in it for the next reader
  typedAhead_.clear();
  keyboard_.discardTyped();
}

}  // namespace korvane
