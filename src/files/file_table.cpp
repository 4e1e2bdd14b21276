#include "files/file_table.h"

#include <algorithm>
#include <limits>
#include <new>

#include "errors/runtime_error.h"
#include "files/form_path.h"
#include "files/host_errors.h"

namespace korvane {
namespace {

using enum ErrorNumber;

// Offsets reach up to, not including, 2^31: the end of the 32-bit positions.
constexpr std::int64_t offsetLimit = std::int64_t{1} << 31;

// A refusal of the host ends the step that met it with the number the refusal table gives.
[[noreturn]] void raiseRefusal(int error, HostOperation operation, Location where) {
  raiseError(refusalNumber(hostCondition(error), operation), where);
}

bool isFailure(int error, HostCondition condition) {
  return error != 0 && hostCondition(error) == condition;
}

// A refusal that a narrower access may not meet: the permissions, or a medium that takes no
// writes.
bool refusesThisAccess(int error) {
  return isFailure(error, HostCondition::accessDenied) ||
         isFailure(error, HostCondition::writeProtected);
}

// The service's device names: four letters and a colon.
struct DeviceName {
  bool isDevice = false;
  bool isPipe = false;
};

DeviceName deviceName(std::string_view name) {
  if (name.size() < 5 || name[4] != ':') return {};
  std::string word;
  for (char ch : name.substr(0, 4)) word += foldCase(ch);
  for (std::string_view device : {"KYBD", "SCRN", "CONS", "COM1", "COM2", "LPT1", "LPT2", "LPT3"}) {
    if (word == device) return {true, false};
  }
  if (word == "PIPE") return {true, true};
  return {};
}

// The table's place for a number in range.
std::size_t placeOf(FileNumber number) { return static_cast<std::size_t>(number); }

}  // namespace

FileTable::~FileTable() {
  for (auto& record : files_) {
    if (record) host_.close(record->handle);
  }
}

const BinaryFile* FileTable::file(FileNumber number) const {
  return inFileNumberRange(number) ? files_[placeOf(number)].get() : nullptr;
}

BinaryFile& FileTable::openRecord(FileNumber number, Location where) {
  if (!inFileNumberRange(number) || !files_[placeOf(number)]) {
    raiseError(badFileNameOrNumber, where);
  }
  return *files_[placeOf(number)];
}

void FileTable::release(FileNumber number) {
  std::unique_ptr<BinaryFile> record = std::move(files_[placeOf(number)]);
  if (record) host_.close(record->handle);
}

void FileTable::openFile(std::string_view name, FileNumber number, Location where) {
  if (name.empty()) raiseError(badFileNameOrNumber, where);
  const DeviceName device = deviceName(name);
  // The name rules come before the number is looked at, the host after it.
  FormedPath fullPath;
  if (!device.isDevice) fullPath = paths_.fullPathKeepingCase(name, where);

  if (!inFileNumberRange(number)) raiseError(badFileNameOrNumber, where);
  if (files_[placeOf(number)]) raiseError(fileAlreadyOpen, where);
  if (device.isDevice) {
    raiseError(device.isPipe ? deviceUnavailable : badFileMode, where);
  }

  std::unique_ptr<BinaryFile> record;
  try {
    record = std::make_unique<BinaryFile>();
  } catch (const std::bad_alloc&) {
    raiseError(outOfMemory, where);
  }
  record->number = static_cast<std::uint8_t>(number);

  const std::string path = paths_.hostPath(fullPath, where);
  if (int error = openOnHost(path, *record, where); error != 0) {
    raiseRefusal(error, HostOperation::open, where);
  }
  enterDevice(*record, where);
  files_[placeOf(number)] = std::move(record);
}

// Asks the host for the file, creating it where it is missing, and falling back to write-only
// and then read-only access where read-write access is denied or the medium takes no writes.
// 0, or the error that stands.
int FileTable::openOnHost(const std::string& path, BinaryFile& record, Location where) {
  int error = host_.openExisting(path, HostAccess::readWrite, record.handle);
  if (isFailure(error, HostCondition::missingEntry)) {
    if (int created = host_.createEmpty(path); created != 0) {
      raiseRefusal(created, HostOperation::create, where);
    }
    error = host_.openExisting(path, HostAccess::readWrite, record.handle);
  }
  for (HostAccess access : {HostAccess::writeOnly, HostAccess::readOnly}) {
    if (!refusesThisAccess(error)) break;
    record.writeProtected =
        record.writeProtected || isFailure(error, HostCondition::writeProtected);
    error = host_.openExisting(path, access, record.handle);
    record.access = access;
  }
  return error;
}

void FileTable::enterDevice(BinaryFile& record, Location where) {
  HandleKind kind = HandleKind::regularFile;
  if (int error = host_.handleKind(record.handle, kind); error != 0) {
    host_.close(record.handle);
    raiseRefusal(error, HostOperation::handleKind, where);
  }
  if (kind == HandleKind::regularFile) return;
  record.isDevice = true;
  record.isConsoleOutput = kind == HandleKind::consoleOutput;
  if (int error = host_.setUnprocessed(record.handle); error != 0) {
    host_.close(record.handle);
    raiseRefusal(error, HostOperation::setUnprocessed, where);
  }
}

std::int32_t FileTable::fileSize(FileNumber number, Location where) {
  BinaryFile& file = openRecord(number, where);
  if (file.isDevice) return file.extent;
  // The host gives the size in one call; the handle's position is never moved for it.
  std::int64_t size = 0;
  if (int error = host_.size(file.handle, size); error != 0) {
    raiseRefusal(error, HostOperation::size, where);
  }
  // A size of 2^31 bytes or more has no 32-bit position.
  if (size >= offsetLimit) raiseError(badRecordNumber, where);
  return static_cast<std::int32_t>(size);
}

// The checks a read or write begins with, in their order: the position, the number, then an
// empty transfer, which does nothing at all. Then where the host is to transfer: a file at the
// offset; a device takes no notice of positions, so it transfers where it is and keeps its
// extent instead.
std::optional<FileTable::Transfer> FileTable::beginTransfer(FileNumber number,
                                                            std::int32_t position,
                                                            std::size_t length, Location where) {
  if (position < 1) raiseError(badRecordNumber, where);
  BinaryFile& file = openRecord(number, where);
  if (length == 0) return std::nullopt;
  const std::int64_t offset = std::int64_t{position} - 1;
  if (!file.isDevice) return Transfer{file, offset, offset};
  const std::int64_t end = offset + static_cast<std::int64_t>(length);
  if (end >= offsetLimit) raiseError(badRecordNumber, where);
  file.extent = std::max(file.extent, static_cast<std::int32_t>(end));
  return Transfer{file, offset, std::nullopt};
}

void FileTable::readAt(FileNumber number, std::int32_t position, std::string& buffer,
                       Location where) {
  const std::optional<Transfer> transfer = beginTransfer(number, position, buffer.size(), where);
  if (!transfer) return;
  auto [file, offset, at] = *transfer;

  std::size_t delivered = 0;
  int error = 0;
  // A regular file delivers less than asked only at its end; a device's one answer stands.
  do {
    std::size_t got = 0;
    std::optional<std::int64_t> next = at;
    if (next) *next += static_cast<std::int64_t>(delivered);
    error =
        host_.read(file.handle, next, buffer.data() + delivered, buffer.size() - delivered, got);
    if (error != 0 || got == 0) break;
    delivered += got;
  } while (!file.isDevice && delivered < buffer.size());
  std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(delivered), buffer.end(), '\0');
  if (error != 0) {
    raiseRefusal(error, file.isDevice ? HostOperation::deviceTransfer : HostOperation::readFile,
                 where);
  }
  if (offset + static_cast<std::int64_t>(delivered) >= offsetLimit) {
    raiseError(badRecordNumber, where);
  }
}

void FileTable::writeAt(FileNumber number, std::int32_t position, std::string_view bytes,
                        Location where) {
  const std::optional<Transfer> transfer = beginTransfer(number, position, bytes.size(), where);
  if (!transfer) return;
  auto [file, offset, at] = *transfer;

  std::size_t written = 0;
  if (int error = host_.write(file.handle, at, bytes, written); error != 0) {
    // A handle of a file on a medium that takes no writes refuses them for the medium's sake.
    const HostCondition condition =
        file.writeProtected ? HostCondition::writeProtected : hostCondition(error);
    const ErrorNumber refused = refusalNumber(
        condition, file.isDevice ? HostOperation::deviceTransfer : HostOperation::writeFile);
    // A file that fills up is closed, as after a short write.
    if (refused == diskFull) release(number);
    raiseError(refused, where);
  }
  if (offset + static_cast<std::int64_t>(written) >= offsetLimit) {
    raiseError(badRecordNumber, where);
  }
  if (written == bytes.size()) return;
  if (file.isDevice) {
    // The console's output may take one byte fewer than asked.
    if (file.isConsoleOutput && written + 1 == bytes.size()) return;
    raiseError(deviceIoError, where);
  }
  release(number);
  raiseError(diskFull, where);
}

void FileTable::closeFiles(const std::vector<FileNumber>& numbers, Location where) {
  auto close = [&](FileNumber n) {
    if (!inFileNumberRange(n) || !files_[placeOf(n)]) return;
    std::unique_ptr<BinaryFile> record = std::move(files_[placeOf(n)]);
    // An interrupted close has released the handle all the same, and the file table held
    // nothing back that could be lost: it is no failure.
    if (int error = host_.close(record->handle);
        error != 0 && !isFailure(error, HostCondition::interrupted)) {
      raiseRefusal(error, record->isDevice ? HostOperation::closeDevice : HostOperation::closeFile,
                   where);
    }
  };
  // Closing takes no memory: every end closes the open files, also one where memory ran out.
  if (numbers.empty()) {
    for (const auto& record : files_) {
      if (record) close(FileNumber{record->number});
    }
  }
  for (FileNumber n : numbers) close(n);
}

}  // namespace korvane
