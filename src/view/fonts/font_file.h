#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvane::view {

/// A font file opened for reading: a regular file is read where asked, a FIFO or a device whole
/// at opening (at most toolkit::mostFontBytes), so that only what is drawn is held in memory.
class FontFile {
 public:
  /// Opens `name` without waiting for a FIFO's writer; what cannot be read as a font raises a
  /// ToolFailure naming the file and the cause.
  static FontFile open(const std::string& name);
  /// The same for bytes already in memory, under a name to show.
  static FontFile inMemory(std::string name, std::string content);

  const std::string& name() const { return name_; }
  std::size_t size() const { return size_; }
  /// Up to `length` bytes from `offset`; fewer where the file ends.
  std::string read(std::size_t offset, std::size_t length) const;

 private:
  struct Descriptor;
  std::string name_;
  std::size_t size_ = 0;
  std::shared_ptr<const Descriptor> descriptor_;  // a regular file, read where asked
  std::string content_;                           // anything else, read whole
};

}  // namespace korvane::view
