#pragma once

#include <filesystem>
#include <string>

namespace korvane::testing {

// A small file system of its own mounted on an empty directory, to be filled and then made
// read-only; unmounted when it goes. Mounting needs root.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(std::filesystem::path at);
  ~ReadOnlyMount();
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

  // Empty when the mount stands, else why it could not be made.
  const std::string& failure() const { return failure_; }
  // Remounts it read-only; false when the host refuses.
  bool makeReadOnly();

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
  std::string failure_;
};

}  // namespace korvane::testing
