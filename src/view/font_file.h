#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvane::view {

/// More than any font (257 letters take 4,121 bytes as CPF, 32,905 as PFN): a larger file or an
/// endless device is refused.
inline constexpr std::size_t mostFontBytes = std::size_t{16} << 20;

/// A font file opened for reading: a regular file is read where asked, a FIFO or a device whole
/// at opening (at most mostFontBytes), so that only what is drawn is held in memory.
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
