/*
 * Mounts a small tmpfs that starts writable, so it can be filled before makeReadOnly() locks it; a
 * failed mount is recorded in failure_ rather than thrown, and the destructor unmounts.
 */
#include "support/file_system/read_only_mount.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane::testing {

ReadOnlyMount::ReadOnlyMount(std::filesystem::path at) : at_(std::move(at)) {
  std::filesystem::create_directories(at_);
  if (geteuid() != 0) {
    failure_ = "mounting needs root";
  } else if (mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") != 0) {
    failure_ = std::string("mount: ") + std::strerror(errno);
  } else {
    mounted_ = true;
  }
}

ReadOnlyMount::~ReadOnlyMount() {
  // Detached where something still holds it, so that the scratch directory can go.
  if (mounted_ && umount(at_.c_str()) != 0) umount2(at_.c_str(), MNT_DETACH);
}

bool ReadOnlyMount::makeReadOnly() {
  // A remount changes the flags and keeps the contents; it ignores source and type, hence the
  // nulls.
  return mounted_ && mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace korvane::testing
