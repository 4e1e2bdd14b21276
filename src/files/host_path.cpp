/*
 * Maps DOS-style paths on drive C onto a host tree rooted at "/" whose names may differ in case.
 * hostDrives supplies the current directory from which a full path can be formed. hostPath then
 * walks such a path from the root, asking the host for each component as spelled and searching the
 * directory's listing when that name is missing.
 */
#include "files/host_path.h"

#include <optional>
#include <vector>

#include "files/host_errors.h"
#include "errors/runtime_error.h"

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
// order when several do.
std::optional<std::string> caseMatch(HostFileSystem& host, const std::string& directory,
                                     std::string_view name) {
  std::vector<std::string> names;
  if (host.listDirectory(directory, names) != 0) return std::nullopt;
  std::optional<std::string> match;
  for (const std::string& entry : names) {
    // Of "Readme" and "README" the second wins, as 'E' sorts before 'e', whatever order the host
    // lists them in.
    if (sameButCase(entry, name) && (!match || entry < *match)) match = entry;
  }
  return match;
}

std::string joined(const std::string& directory, std::string_view name) {
  std::string path = directory;
  // `directory` must not be empty. The root already ends in a slash: "/" gives "/FONTS", not
  // "//FONTS".
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace

DriveState hostDrives(HostFileSystem& host) {
  DriveState drives{hostDrive, std::nullopt};
  std::string cwd;
  if (host.currentDirectory(cwd) == 0 && !cwd.empty() && cwd.front() == '/') {
    // "/home/user" gives "home/user". "/" gives an empty string, which is the root and not the
    // same as no directory.
    drives.currentDirectory = cwd.substr(1);
  }
  return drives;
}

std::string hostPath(HostFileSystem& host, std::string_view formedPath,
                     Location where) {
  if (formedPath.size() < 2 || formedPath[0] != hostDrive || formedPath[1] != ':') {
    raiseError(ErrorNumber::deviceUnavailable, where);
  }
  std::vector<std::string_view> components;
  std::string_view rest = formedPath.substr(2);
  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    // Empty components are dropped: "C:\FONTS\\A.TXT" yields FONTS and A.TXT.
    if (end > 0) components.push_back(rest.substr(0, end));
    // The last component has no separator after it, and removing one more character than is left
    // would be undefined.
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
  }

  // Holds the host's spelling of the components walked so far, so that the next lookup and listing
  // use the real directory name.
  std::string path = "/";
  for (std::size_t k = 0; k < components.size(); ++k) {
    const bool last = k + 1 == components.size();
    std::string candidate = joined(path, components[k]);
    const int found = host.lookUp(candidate);
    if (found != 0) {
      const HostCondition condition = hostCondition(found);
      if (condition == HostCondition::missingPath) raiseError(ErrorNumber::pathNotFound, where);
      if (condition == HostCondition::missingEntry) {
        if (auto match = caseMatch(host, path, components[k])) {
          candidate = joined(path, *match);
        } else if (!last) {
          raiseError(ErrorNumber::pathNotFound, where);
        }
      }
      // Any other refusal is left for the open to meet and report.
    }
    path = std::move(candidate);
  }
  // A name that ends in a separator still names a directory to the host.
  if (!components.empty() && isSeparator(formedPath.back())) path += '/';
  return path;
}

}  // namespace korvane
