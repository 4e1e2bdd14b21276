#include <optional>
#include <vector>

#include "errors/runtime_error.h"
#include "files/form_path.h"
#include "files/host_errors.h"
#include "files/host_paths.h"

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

// What a component of a path must be: the last may be any entry, one before it only a directory.
enum class Wanted { anyEntry, directory };

// Whether the entry at `path` is there, and is a directory (or a link to one) where one is
// wanted. Only an entry that is surely not there, or surely not a directory, counts as absent;
// any other refusal stops the opening, before anything is created.
bool isThere(HostFileSystem& host, const std::string& path, Wanted wanted, Location where) {
  // With a separator after it, the name is looked up as a directory, through a link.
  const int error = host.lookUp(wanted == Wanted::directory ? path + '/' : path);
  if (error == 0) return true;
  const HostCondition condition = hostCondition(error);
  if (condition == HostCondition::missingEntry) return false;
  if (wanted == Wanted::directory && condition == HostCondition::missingPath) return false;
  raiseError(refusalNumber(condition, HostOperation::lookUp), where);
}

std::string joined(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

// The one entry of `directory` whose name matches `name` without regard to case (a directory,
// where one is wanted), if any. Raises 75 where several do: nothing tells which one is meant,
// and taking one would open, or overwrite, a file the user did not name. A directory that
// cannot be listed is reported: it may hold a match.
std::optional<std::string> caseMatch(HostFileSystem& host, const std::string& directory,
                                     std::string_view name, Wanted wanted, Location where) {
  std::vector<std::string> names;
  if (int error = host.listDirectory(directory, names); error != 0) {
    raiseError(refusalNumber(hostCondition(error), HostOperation::listDirectory), where);
  }
  std::optional<std::string> match;
  for (const std::string& entry : names) {
    if (!sameButCase(entry, name)) continue;
    if (wanted == Wanted::directory && !isThere(host, joined(directory, entry), wanted, where)) {
      continue;
    }
    if (match) raiseError(ErrorNumber::pathFileAccessError, where);
    match = entry;
  }
  return match;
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
  return fullPathKeepingCase(name, where).folded;
}

FormedPath HostPaths::fullPathKeepingCase(std::string_view name, Location where) const {
  // The working directory as drive C gives it: below the root, without the leading separator.
  DriveState drives{hostDrive, std::nullopt};
  std::string cwd;
  const int error = host_.currentDirectory(cwd);
  // A directory that could not be told for want of memory is there all the same.
  if (error != 0 && hostCondition(error) == HostCondition::outOfMemory) {
    raiseError(ErrorNumber::outOfMemory, where);
  }
  if (error == 0 && !cwd.empty() && cwd.front() == '/') drives.currentDirectory = cwd.substr(1);
  return formPathKeepingCase(name, drives, where);
}

std::string HostPaths::hostPath(const FormedPath& full, Location where) const {
  const std::string& folded = full.folded;
  if (folded.size() < 2 || folded[0] != hostDrive || folded[1] != ':') {
    raiseError(ErrorNumber::deviceUnavailable, where);
  }
  const std::vector<std::string_view> parts = components(folded);
  std::vector<std::string_view> typedParts = components(full.asTyped);
  if (typedParts.size() != parts.size()) typedParts = parts;
  std::string path = "/";
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const bool last = k + 1 == parts.size();
    const Wanted wanted = last ? Wanted::anyEntry : Wanted::directory;
    std::string candidate = joined(path, parts[k]);
    if (!isThere(host_, candidate, wanted, where)) {
      std::string typed = joined(path, typedParts[k]);
      if (typedParts[k] != parts[k] && isThere(host_, typed, wanted, where)) {
        candidate = std::move(typed);
      } else if (auto match = caseMatch(host_, path, parts[k], wanted, where)) {
        candidate = joined(path, *match);
      } else if (!last) {
        raiseError(ErrorNumber::pathNotFound, where);
      }
    }
    path = std::move(candidate);
  }
  // A name that ends in a separator still names a directory to the host.
  if (!parts.empty() && isSeparator(folded.back())) path += '/';
  return path;
}

}  // namespace korvane
