/*
 * Fixed-size record files over platform handles: Prepare and Opened set up a RecordFile around the
 * open or create call. The read, write and close calls then use its handle, recordSize and mode. A
 * failure never throws; each function stores its code in pendingIoError, and only a closed mode or
 * the standard-input flag changes what close does.
 */
#include "driver/record_file.h"

#include <cstring>

namespace chart2auto {
namespace {

void Prepare(RecordFile& file, const char* name, int32_t recordSize, FileMode mode) {
  file.mode = mode;
  file.recordSize = recordSize;
  file.name = {};
  // name was zeroed and holds one byte more than kMaxFileName, so the copy always ends in a zero
  // byte; a longer name is cut.
  std::strncpy(file.name.data(), name, kMaxFileName);
  file.isStandardInput = false;
}

void Opened(RecordFile& file, PlatformHandle handle, int32_t errorCode, int32_t& pendingIoError) {
  file.handle = handle;
  // A failed open or create leaves the file closed, so a later CloseRecordFile returns at once.
  if (handle == kInvalidHandle) {
    file.mode = FileMode::kClosed;
    pendingIoError = errorCode;
  }
}

}  // namespace

void OpenRecordFile(RecordFile& file, const char* name, int32_t recordSize,
                    int32_t& pendingIoError) {
  Prepare(file, name, recordSize, FileMode::kReading);
  int32_t errorCode = 0;
  // An empty name selects standard input, and the flag keeps close failures on it from being
  // passed on.
  file.isStandardInput = name[0] == 0;
  const PlatformHandle handle =
      file.isStandardInput ? StandardInput(errorCode) : OpenFileForReading(name, errorCode);
  Opened(file, handle, errorCode, pendingIoError);
}

void CreateRecordFile(RecordFile& file, const char* name, int32_t recordSize,
                      int32_t& pendingIoError) {
  Prepare(file, name, recordSize, FileMode::kReadWrite);
  int32_t errorCode = 0;
  const PlatformHandle handle = CreateFileForUpdate(name, errorCode);
  Opened(file, handle, errorCode, pendingIoError);
}

void ReadRecord(RecordFile& file, std::span<uint8_t> buffer, int32_t& pendingIoError) {
  size_t delivered = 0;
  // ReadFully's own error code wins; only a read that succeeds but delivers fewer than recordSize
  // bytes gets code 100.
  if (const int32_t code = ReadFully(file.handle, buffer, delivered); code != 0) {
    pendingIoError = code;
  } else if (delivered != static_cast<size_t>(file.recordSize)) {
    pendingIoError = kShortReadError;
  }
}

void WriteRecord(RecordFile& file, std::span<const uint8_t> record, int32_t& pendingIoError) {
  size_t accepted = 0;
  // One WriteOnce call per record: if it accepts fewer than recordSize bytes the rest is not
  // retried, and code 101 is stored.
  if (const int32_t code = WriteOnce(file.handle, record, accepted); code != 0) {
    pendingIoError = code;
  } else if (accepted != static_cast<size_t>(file.recordSize)) {
    pendingIoError = kShortWriteError;
  }
}

void CloseRecordFile(RecordFile& file, int32_t& pendingIoError) {
  // Closing twice, or closing after a failed open, does nothing and stores no code.
  if (file.mode == FileMode::kClosed) return;
  // The mode is set to closed before the platform close, so a close that fails still counts as
  // closed.
  file.mode = FileMode::kClosed;
  const int32_t code = CloseFile(file.handle);
  file.handle = kInvalidHandle;
  if (code != 0 && !file.isStandardInput) pendingIoError = code;
}

}  // namespace chart2auto
