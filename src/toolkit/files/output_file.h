#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/failures/ending_signals.h"

namespace korvane::toolkit {

/// A file that a tool writes, by the one rule of every tool:
/// - "-", /dev/stdout, /dev/stderr and /dev/fd/N are the streams the tool was given: the bytes
///   are written to them as they stand, and nothing is replaced;
/// - a symbolic link is followed to the file it names;
/// - a regular file, or a missing one, is replaced whole: the bytes go to a new file of a short
///   name beside it, which is synced and then renamed over it, taking the old file's
///   permissions; until then the old file is untouched, and a failure, or SIGINT, SIGTERM,
///   SIGHUP, SIGQUIT or SIGPIPE (unless the tool was started to ignore it), removes the new file
///   and leaves the old one as it was, the signal being taken after that; where no new file can
///   be made beside it, the old file is left as it was and the failure names the directory and
///   the cause;
/// - anything else (a character device, a terminal, a FIFO) is opened and written through.
/// A failure raises a ToolFailure naming the file and the cause.
class OutputFile {
 public:
  explicit OutputFile(std::string name);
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
  void abandon();
  bool interrupted() const;

  std::string name_;
  int fd_ = -1;
  bool ownDescriptor_ = false;  // false for a stream the tool was given
  int directory_ = -1;          // where the replaced file is, while a new file stands beside it
  std::string target_;          // the replaced file's name in its directory
  std::string beside_;          // the new file's name there; empty when written through
  HeldEndingSignals held_;      // held back while the new file stands
};

/// The descriptor of the stream the tool was given that `name` stands for ("-" and /dev/stdout
/// for standard output, /dev/stderr, /dev/fd/N), or none.
std::optional<int> givenStream(std::string_view name);

/// Makes a write past the file-size limit fail with EFBIG, reported as any other failure, rather
/// than end the tool by SIGXFSZ with the new file left beside the old one. Every tool's main
/// calls it first, as korvane's does: it is the process's, and holds for standard output
/// redirected to a file as well.
void failWritesPastTheFileSizeLimit();

/// Writes `bytes` as the whole of the file `name` by the rule above.
void writeWholeFile(const std::string& name, std::string_view bytes);

}  // namespace korvane::toolkit
