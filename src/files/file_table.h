#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/location.h"
#include "files/host_file_system.h"
#include "files/host_paths.h"

namespace korvane {

// One open file, from its opening to its closing.
struct BinaryFile {
  std::uint8_t number = 0;
  int handle = -1;
  HostAccess access = HostAccess::readWrite;  // the first access the host granted
  bool writeProtected = false;  // a wider access was refused because the medium takes no writes
  bool isDevice = false;
  bool isConsoleOutput = false;
  std::int32_t extent = 0;  // devices only: the furthest offset a transfer has reached
};

// Files opened by name under a number from 1 to 255, read and written at 1-based byte positions.
// Nothing is buffered: a write is in the file when the call returns. Every failure raises its
// run-time error; a file that fills up is closed before 61 is raised.
class FileTable {
 public:
  explicit FileTable(HostFileSystem& host) : host_(host), paths_(host) {}
  // Releases whatever an end left open, without a report: the program's ends close every file
  // through closeFiles before this.
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Opens the named file for reading and writing (or for writing, or reading, only, where the
  // host grants no more), creating it empty where it is missing. Never empties a file.
  void openFile(std::string_view name, std::int16_t number, Location where);

  std::int32_t fileSize(std::int16_t number, Location where);

  // Fills the whole buffer from the position on; what lies beyond the end of the file reads as
  // zero bytes.
  void readAt(std::int16_t number, std::int32_t position, std::string& buffer, Location where);

  void writeAt(std::int16_t number, std::int32_t position, std::string_view bytes, Location where);

  // Closes the listed numbers in order, passing over those not open; an empty list closes every
  // open file.
  void closeFiles(const std::vector<std::int16_t>& numbers, Location where);

  // The open file under a number, or none.
  const BinaryFile* file(std::int16_t number) const;

 private:
  BinaryFile& openRecord(std::int16_t number, Location where);
  int openOnHost(const std::string& path, BinaryFile& record, Location where);
  void enterDevice(BinaryFile& record, Location where);
  struct Transfer {
    BinaryFile& file;
    std::int64_t offset;
    std::optional<std::int64_t> at;  // none for a device
  };
  std::optional<Transfer> beginTransfer(std::int16_t number, std::int32_t position,
                                        std::size_t length, Location where);
  void release(std::int16_t number);

  HostFileSystem& host_;
  HostPaths paths_;
  std::array<std::unique_ptr<BinaryFile>, 256> files_;  // by number; place 0 stays empty
};

}  // namespace korvane
