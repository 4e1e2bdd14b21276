#pragma once

namespace korvane {

// Holds the console's modes for the run. The input, where it is the console, gives every key as
// it is pressed, as input records: no line input, no echo (the editor draws the line itself),
// no processing of Ctrl+C (it is a key the editor reads) and no virtual-terminal sequences in
// place of the records. Where either standard stream is the console, its screen takes
// virtual-terminal sequences where it can, for the editor's drawing; else it is left as found and
// shown the plain drawing.
//
// restore() sets every mode back as it was found; it is safe to call more than once, and the
// destructor calls it too.
class WindowsConsoleModes {
 public:
  WindowsConsoleModes();
  ~WindowsConsoleModes();
  WindowsConsoleModes(const WindowsConsoleModes&) = delete;
  WindowsConsoleModes& operator=(const WindowsConsoleModes&) = delete;

  void restore();

  // The console's input, or null where standard input is not the console.
  void* input() const { return inputTaken_ ? input_ : nullptr; }
  // The console's screen (CONOUT$), or null where the process has no console.
  void* screen() const { return screen_; }
  // The screen takes the sequences that move the cursor and erase.
  bool screenMovesCursor() const { return virtualTerminal_; }

 private:
  void* input_ = nullptr;
  unsigned long inputFound_ = 0;
  bool inputTaken_ = false;
  void* screen_ = nullptr;
  unsigned long screenFound_ = 0;
  bool screenTaken_ = false;
  bool virtualTerminal_ = false;
};

}  // namespace korvane
