#pragma once

#include <string>
#include <string_view>

namespace korvane::view {

/// A file written whole or not at all: a regular or new file is written beside and renamed over
/// the old at commit(); a device, a FIFO or what a symbolic link names is written through.
class ImageFile {
 public:
  /// Opens for writing; a failure raises a ToolFailure naming the file and the cause.
  explicit ImageFile(std::string name);
  /// Removes what was written beside, when commit() was not reached.
  ~ImageFile();
  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  const std::string& name() const { return name_; }
  /// Writes the bytes; the error number of a failure, else 0.
  int tryWrite(std::string_view bytes);
  /// Puts what was written in the file's place.
  void commit();

 private:
  std::string name_;
  std::string beside_;  // empty when written through
  int fd_ = -1;
};

}  // namespace korvane::view
