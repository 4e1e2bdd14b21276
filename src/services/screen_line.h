#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Keeps the screen showing the line being edited with the cursor at its place. It remembers
// what it drew and turns each new state of the line into the bytes that bring the screen there.
class ScreenLine {
 public:
  // The line starts at `startColumn` of a screen `columns` cells wide.
  ScreenLine(std::size_t startColumn, std::size_t columns);

  std::string draw(std::string_view line, std::size_t cursor);

  // Moves the cursor after the last character of the line.
  std::string toEnd();

 private:
  std::string moveTo(std::size_t position);

  std::size_t startColumn_;
  std::size_t columns_;
  std::string shown_;
  std::size_t cursor_ = 0;
};

}  // namespace korvane
