#include "files/host_paths.h"

#include <optional>
#include <vector>

#include "errors/runtime_error.h"
#include "files/form_path.h"
#include "files/host_errors.h"

namespace korvane {
namespace {

constexpr char hostDrive = 'C';

bool sameButCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  }
  return true;
}

// The entry of `directory` whose name matches `name` without regard to case, the first in byte
// order when several do. A directory that cannot be listed is reported: it may hold a match.
std::optional<std::string> caseMatch(HostFileSystem& host, const std::string& directory,
                                     std::string_view name, Location where) {
  std::vector<std::string> names;
  if (int error = host.listDirectory(directory, names); error != 0) {
    raiseError(refusalNumber(hostCondition(error), HostOperation::listDirectory), where);
  }
  std::optional<std::string> match;
  for (const std::string& entry : names) {
    if (sameButCase(entry, name) && (!match || entry < *match)) match = entry;
  }
  return match;
}

std::string joined(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

// The components of a full path after its drive, as the separators part them.
std::vector<std::string_view> components(std::string_view full) {
  std::vector<std::string_view> parts;
  std::string_view rest = full.substr(2);
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    if (end > 0) parts.push_back(rest.substr(0, end));
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
  }
  return parts;
}

}  // namespace

std::string HostPaths::fullPath(std::string_view name, Location where) const {
  // The working directory as drive C gives it: below the root, without the leading separator.
  DriveState drives{hostDrive, std::nullopt};
  std::string cwd;
  if (host_.currentDirectory(cwd) == 0 && !cwd.empty() && cwd.front() == '/') {
    drives.currentDirectory = cwd.substr(1);
  }
  return formPath(name, drives, where);
}

std::string HostPaths::hostPath(std::string_view full, Location where) const {
  if (full.size() < 2 || full[0] != hostDrive || full[1] != ':') {
    raiseError(ErrorNumber::deviceUnavailable, where);
  }
  const std::vector<std::string_view> parts = components(full);
  std::string path = "/";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const bool last = k + 1 == parts.size();
    std::string candidate = joined(path, parts[k]);
    if (int found = host_.lookUp(candidate); found != 0) {
      // Only a name that is surely not there is looked for without regard to case; any other
      // refusal stops the opening, before anything is created.
      const HostCondition condition = hostCondition(found);
      if (condition != HostCondition::missingEntry) {
        raiseError(refusalNumber(condition, HostOperation::lookUp), where);
      }
      if (auto match = caseMatch(host_, path, parts[k], where)) {
        candidate = joined(path, *match);
      } else if (!last) {
        raiseError(ErrorNumber::pathNotFound, where);
      }
    }
    path = std::move(candidate);
  }
  // A name that ends in a separator still names a directory to the host.
  if (!parts.empty() && isSeparator(full.back())) path += '/';
  return path;
}

}  // namespace korvane
