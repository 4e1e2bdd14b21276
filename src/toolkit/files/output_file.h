#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/failures/ending_signals.h"

namespace korvane::toolkit {

/// What a tool writes into a file, for the rule of an existing target: its words ("an image"),
/// and the words of what a file holds, told from its first bytes and its name ("a CPF font"),
/// none where they tell no kind. Without it a target is replaced whatever it holds.
struct WrittenKind {
  std::string words;
  std::function<std::optional<std::string>(std::string_view start, std::string_view name)> held;
};

/// A file that a tool writes, by the one rule of every tool:
/// - a name that opens the tool's standard output or standard error (by device and inode,
///   whatever its spelling: "-", /dev/stdout, /proc/PID/fd/1, ...), or /dev/fd/N, is that
///   stream: the bytes are written to it as they stand, and nothing is replaced;
/// - a symbolic link is followed to the file it names;
/// - a regular file that the tool's user may not write is refused ("Permission denied"), as the
///   shell's redirection refuses it, and one that holds another kind than the one written is
///   refused naming what it holds; both are left as they are;
/// - a regular file, or a missing one, is replaced whole: the bytes go to a new file beside it,
///   without a name where the file system makes one (so that nothing is left when the tool is
///   killed), else of a short name, which only the tool's user may read until it is whole; it
///   is synced, takes the old file's owner and permissions (after the last write, which would
///   clear its set-user-ID and set-group-ID bits), and is put in the old one's place; until then
///   the old file is untouched, and a failure, or SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE
///   (unless the tool was started to ignore it), removes the new file and leaves the old one as it
///   was, the signal being taken after that; where no new file can be made beside it, the old file
///   is left as it was and the failure names the directory and the cause;
/// - anything else (a character device, a terminal, a FIFO) is opened and written through.
/// A failure raises a ToolFailure naming the file and the cause.
class OutputFile {
 public:
  explicit OutputFile(std::string name, const WrittenKind& kind = {});
  /// Removes the new file beside the old one when commit() was not reached.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::string& name() const { return name_; }
  /// Writes the bytes; the error number of a failure, else 0.
  int tryWrite(std::string_view bytes);
  /// Writes the bytes; a failure raises a ToolFailure.
  void write(std::string_view bytes);
  /// Puts what was written in the file's place: renames the new file over the old one.
  void commit();

 private:
  void openBeside(const std::string& path, const struct stat* old);
  bool openUnnamed();
  void openNamed(const std::string& directory);
  void putInPlace();
  void takeTheOldPermissions();
  mode_t newFileMode() const;
  void abandon();
  bool interrupted() const;

  std::string name_;
  int fd_ = -1;
  bool ownDescriptor_ = false;      // false for a stream the tool was given
  int directory_ = -1;              // where the replaced file is, while a new file stands beside it
  std::string target_;              // the replaced file's name in its directory
  std::string beside_;              // the new file's name there, while it has one
  bool unnamed_ = false;            // a new file without a name yet, which is linked in at the end
  std::optional<struct stat> old_;  // the replaced file's owner and mode, which the new one takes
  HeldEndingSignals held_;          // held back while the new file stands
};

/// The descriptor of the stream the tool was given that `name` stands for: standard output or
/// standard error where the name opens the same file (its device and inode), whatever its
/// spelling, or "-" for standard output, or /dev/fd/N; none for any other name.
std::optional<int> givenStream(std::string_view name);

/// Makes a write past the file-size limit fail with EFBIG, reported as any other failure, rather
/// than end the tool by SIGXFSZ with the new file left beside the old one. Every tool's main
/// calls it first, as korvane's does: it is the process's, and holds for standard output
/// redirected to a file as well.
void failWritesPastTheFileSizeLimit();

/// Writes `bytes` as the whole of the file `name` by the rule above.
void writeWholeFile(const std::string& name, std::string_view bytes, const WrittenKind& kind = {});

}  // namespace korvane::toolkit
