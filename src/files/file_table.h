#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/location.h"
#include "files/file_number.h"
#include "files/host_file_system.h"
#include "files/host_paths.h"

namespace korvane {

/// One open file, from its opening to its closing.
struct BinaryFile {
  std::uint8_t number = 0;
  int handle = -1;
  HostAccess access = HostAccess::readWrite;  // the first access the host granted
  bool writeProtected = false;  // a wider access was refused because the medium takes no writes
  bool isDevice = false;
  bool isConsoleOutput = false;
  std::int32_t extent = 0;  // devices only: the furthest offset a transfer has reached
};

/// Files opened by name under a file number, read and written at 1-based byte positions with
/// nothing buffered. Every failure raises its run-time error; none is returned.
class FileTable {
 public:
  explicit FileTable(HostFileSystem& host) : host_(host), paths_(host) {}
  /// Releases whatever is still open, without a report (the ends close files through closeFiles).
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  /// Opens the named file under the number, creating it empty where it is missing; never empties
  /// a file. Takes read-write access, else write-only, else read-only.
  void openFile(std::string_view name, FileNumber number, Location where);

  /// The file's size in bytes (a device's: its extent).
  std::int32_t fileSize(FileNumber number, Location where);

  /// Fills the whole buffer from the position on; bytes past the end of the file read as zeros.
  void readAt(FileNumber number, std::int32_t position, std::string& buffer, Location where);

  /// Writes the bytes at the position; a write that fills the disk closes the file first.
  void writeAt(FileNumber number, std::int32_t position, std::string_view bytes, Location where);

  /// Closes the listed numbers in order, passing over those not open; an empty list closes
  /// every open file.
  void closeFiles(const std::vector<FileNumber>& numbers, Location where);

  /// The open file under a number, or none.
  const BinaryFile* file(FileNumber number) const;

 private:
  BinaryFile& openRecord(FileNumber number, Location where);
  int openOnHost(const std::string& path, BinaryFile& record, Location where);
  void enterDevice(BinaryFile& record, Location where);
  struct Transfer {
    BinaryFile& file;
    std::int64_t offset;
    std::optional<std::int64_t> at;  // none for a device
  };
  std::optional<Transfer> beginTransfer(FileNumber number, std::int32_t position,
                                        std::size_t length, Location where);
  void release(FileNumber number);

  HostFileSystem& host_;
  HostPaths paths_;
  // By number; place 0 stays empty.
  std::array<std::unique_ptr<BinaryFile>, static_cast<std::size_t>(highestFileNumber) + 1> files_;
};

}  // namespace korvane
