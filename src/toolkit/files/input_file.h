#pragma once

#include <cstddef>
#include <string>

namespace korvane::toolkit {

/// How long a FIFO that no one has open for writing is waited for before it is refused.
inline constexpr int fifoWriterGraceMilliseconds = 250;

/// A file opened for reading as every tool opens its inputs.
struct OpenedInput {
  int fd = -1;           ///< the caller's to close
  bool regular = false;  ///< a regular file, whose `size` is known
  std::size_t size = 0;
  std::string firstBytes;  ///< what a FIFO gave while its writer was awaited
};

/// Opens `name` without waiting for the other end of a FIFO and without taking a terminal on as
/// the controlling one, then blocking as usual. A FIFO with no writer after the grace is refused
/// ("a FIFO without a writer"), as are a directory, a regular file of more than mostFontBytes
/// and what cannot be opened: a ToolFailure naming the file and the cause.
OpenedInput openInput(const std::string& name);

/// What the descriptor gives from here to its end, after `content`; more than mostFontBytes in
/// all raises the failure of a file too large.
std::string readToEnd(int fd, const std::string& name, std::string content);

}  // namespace korvane::toolkit
