// Files of fixed-size records, unbuffered: every record is one platform read
// or one platform write.
//
// The operations return nothing. A failure shows only in pendingIoError:
// the failing operation stores its code there, replacing any earlier one;
// a successful one leaves it alone. The caller follows every operation with
// TakeIoError (a silent ending) or CheckIoError (a failure).

#ifndef CHART2AUTO_DRIVER_RECORD_FILE_H_
#define CHART2AUTO_DRIVER_RECORD_FILE_H_

#include <array>
#include <cstdint>
#include <span>

#include "driver/io_error.h"
#include "platform/platform_file.h"

namespace chart2auto {

// The longest file name kept, in bytes.
inline constexpr size_t kMaxFileName = 259;

enum class FileMode { kClosed, kReading, kReadWrite };

struct RecordFile {
  PlatformHandle handle = kInvalidHandle;
  FileMode mode = FileMode::kClosed;
  int32_t recordSize = 0;
  std::array<char, kMaxFileName + 1> name{};
  bool isStandardInput = false;  // closing leaves standard input open
};

// Opens an existing file for reading; an empty name means standard input.
void OpenRecordFile(RecordFile& file, const char* name, int32_t recordSize,
                    int32_t& pendingIoError);

// Creates the file, or empties an existing one, for reading and writing.
void CreateRecordFile(RecordFile& file, const char* name, int32_t recordSize,
                      int32_t& pendingIoError);

// Reads the next record into buffer; code 100 when the input ends before
// the record is complete. REQUIRES: buffer.size() == file.recordSize.
void ReadRecord(RecordFile& file, std::span<uint8_t> buffer, int32_t& pendingIoError);

// Writes one record in one call; code 101 when the platform takes less.
// REQUIRES: record.size() == file.recordSize.
void WriteRecord(RecordFile& file, std::span<const uint8_t> record, int32_t& pendingIoError);

void CloseRecordFile(RecordFile& file, int32_t& pendingIoError);

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RECORD_FILE_H_
