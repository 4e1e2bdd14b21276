#include "files/form_path.h"

#include "errors/runtime_error.h"

namespace korvane {
namespace {

constexpr std::size_t rootLength = 3;   // "C:\"
constexpr std::size_t longestBase = 8;  // characters of a component before its dot

bool isForbidden(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte < 0x20 || byte >= 0x7F) return true;
  return std::string_view("\"+,:;<=>[]|").find(ch) != std::string_view::npos;
}

// The path as it grows, one typed character at a time, and beside it the same path with each
// letter in the case it was typed in (folding changes no length, so both share every position).
class PathBuilder {
 public:
  explicit PathBuilder(Location where) : where_(where) {}

  void start(char drive) { path_ = asTyped_ = {drive, ':'}; }

  void append(std::string_view text) { append(text, text); }

  void append(std::string_view folded, std::string_view asTyped) {
    path_ += folded;
    asTyped_ += asTyped;
    if (path_.size() > longestPath) raiseError(ErrorNumber::badFileName, where_);
  }

  void beginComponent() { componentStart_ = path_.size(); }

  void take(char ch) {
    if (isSeparator(ch)) {
      if (!closeDotComponent()) append(std::string_view(&ch, 1));
      beginComponent();
      return;
    }
    if (isForbidden(ch)) raiseError(ErrorNumber::badFileName, where_);
    const char typed = ch;
    ch = foldCase(ch);
    const std::string_view component = this->component();
    // ".." may only stand alone: a third dot or any further character is no name.
    if (component == "..") raiseError(ErrorNumber::badFileName, where_);
    const bool hasDot = component.find('.') != std::string_view::npos;
    if (ch == '.') {
      if (hasDot && component != ".") raiseError(ErrorNumber::badFileName, where_);
    } else if (!hasDot && component.size() == longestBase) {
      append(".");
    }
    append(std::string_view(&ch, 1), std::string_view(&typed, 1));
  }

  FormedPath finish() {
    if (closeDotComponent() && path_.size() > rootLength && isSeparator(path_.back())) {
      resize(path_.size() - 1);
    }
    const std::size_t last = path_.find_last_of("\\/");
    if (path_.find_first_of("*?", last == std::string::npos ? 0 : last + 1) != std::string::npos) {
      raiseError(ErrorNumber::badFileName, where_);
    }
    return {path_, asTyped_};
  }

  const std::string& path() const { return path_; }

 private:
  std::string_view component() const { return std::string_view(path_).substr(componentStart_); }

  void resize(std::size_t length) {
    path_.resize(length);
    asTyped_.resize(length);
  }

  // Drops a component of one dot, or one of two dots with the component before it. True when
  // it dropped one: the separator after it is then not kept either.
  bool closeDotComponent() {
    const std::string_view component = this->component();
    if (component == ".") {
      resize(componentStart_);
      return true;
    }
    if (component != "..") return false;
    if (componentStart_ <= rootLength) raiseError(ErrorNumber::badFileName, where_);  // above root
    const std::size_t before = path_.find_last_of("\\/", componentStart_ - 2);
    resize(before + 1);
    componentStart_ = path_.size();
    return true;
  }

  Location where_;
  std::string path_;
  std::string asTyped_;
  std::size_t componentStart_ = 0;
};

}  // namespace

char foldCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

std::string formPath(std::string_view name, const DriveState& drives, Location where) {
  return formPathKeepingCase(name, drives, where).folded;
}

FormedPath formPathKeepingCase(std::string_view name, const DriveState& drives, Location where) {
  PathBuilder builder(where);
  char drive = drives.currentDrive;
  std::string_view rest = name;
  if (name.size() >= 2 && name[1] == ':') {
    drive = foldCase(name[0]);
    rest.remove_prefix(2);
  }
  builder.start(drive);
  if (rest.empty() || !isSeparator(rest.front())) {
    if (drive != drives.currentDrive || !drives.currentDirectory) {
      raiseError(ErrorNumber::deviceUnavailable, where);
    }
    builder.append("\\");
    builder.append(*drives.currentDirectory);
    if (!isSeparator(builder.path().back())) builder.append("\\");
  }
  builder.beginComponent();
  for (char ch : rest) builder.take(ch);
  return builder.finish();
}

}  // namespace korvane
