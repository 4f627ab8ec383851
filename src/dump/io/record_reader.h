// Records read one at a time from a file or standard input, through the
// platform's read loop, into one buffer of fixed size: memory does not grow
// with the file, and a record that arrives in pieces is collected.

#ifndef CHART2AUTO_DUMP_IO_RECORD_READER_H_
#define CHART2AUTO_DUMP_IO_RECORD_READER_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dump/io/dump_failure.h"
#include "platform/platform_file.h"
#include "records/counted_text.h"

namespace chart2auto {

inline constexpr uint64_t kNoRecordLimit = std::numeric_limits<uint64_t>::max();

class RecordReader {
 public:
  // Reads no more than maxRecords records, and not a byte beyond them.
  explicit RecordReader(size_t recordSize, uint64_t maxRecords = kNoRecordLimit);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Opens the named file, or standard input for "-". Throws DumpFailure
  // (kInput) with the system's reason.
  void Open(const std::string& name);
  // Reads the records from bytes held in memory instead; they must outlive
  // the reader.
  void OpenBytes(ByteSpan bytes) { memory_ = bytes; }

  // The next whole record, valid until the next call; empty at the end of
  // the input, at the limit, or once the records that arrived before a
  // failed read are handed out (see error()).
  ByteSpan Next();
  // Passes over up to `records` whole records without handing them out: a
  // file that can be positioned is moved past them unread, anything else
  // read through. Returns how many it passed over, fewer only where Next()
  // would have come back empty.
  uint64_t Skip(uint64_t records);

  // Whether the input ended (as opposed to the limit being reached).
  bool AtEnd() const { return ended_ && used_ + recordSize_ > filled_; }
  // The bytes of a partial record at the end of the input; none after a
  // failed read, which is no end.
  ByteSpan Remainder() const;
  // Whether a read failed. The records that arrived before it are handed
  // out first; then ThrowIfFailed() throws the failure, as DumpFailure
  // (kInput) with the system's reason.
  bool Failed() const { return !error_.empty(); }
  void ThrowIfFailed() const;

 private:
  void Refill();
  // One read of up to into.size() bytes from the file (record_reader_file.cc)
  // or from memory. Returns the system's reason of a failed read, else "".
  std::string ReadBlock(std::span<uint8_t> into, size_t& delivered);
  std::string ReadFromFile(std::span<uint8_t> into, size_t& delivered);
  // Moves the input itself past up to `records` whole records, where it can.
  uint64_t SkipInInput(uint64_t records);
  uint64_t SkipInFile(uint64_t records);
  void CloseFile();

  size_t recordSize_;
  uint64_t recordsLeft_;
  std::vector<uint8_t> block_;
  size_t filled_ = 0;
  size_t used_ = 0;
  bool ended_ = false;
  std::optional<ByteSpan> memory_;
  PlatformHandle handle_ = kInvalidHandle;
  std::string name_;   // as messages name the file
  std::string error_;  // the reason of a failed read
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_IO_RECORD_READER_H_
