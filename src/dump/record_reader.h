// Records read one at a time from a file or standard input, through the
// platform's read loop, into one buffer of fixed size: memory does not grow
// with the file, and a record that arrives in pieces is collected.

#ifndef CHART2AUTO_DUMP_RECORD_READER_H_
#define CHART2AUTO_DUMP_RECORD_READER_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dump/record_list.h"
#include "platform/platform_file.h"
#include "records/counted_text.h"

namespace chart2auto {

inline constexpr size_t kNoRecordLimit = std::numeric_limits<size_t>::max();

class RecordReader {
 public:
  // Reads no more than maxRecords records, and not a byte beyond them.
  explicit RecordReader(size_t recordSize, size_t maxRecords = kNoRecordLimit);
  ~RecordReader();
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;

  // Opens the named file, or standard input for "-". On failure returns
  // false and sets error to the system's reason.
  bool Open(const std::string& name, std::string& error);
  // Reads the records from bytes held in memory instead; they must outlive
  // the reader.
  void OpenBytes(ByteSpan bytes) { memory_ = bytes; }

  // The next whole record, valid until the next call; empty at the end of
  // the input, at the limit, or after a failed read (see error()).
  ByteSpan Next();
  // Passes over up to `records` whole records without handing them out: a
  // file that can be positioned is moved past them unread, anything else
  // read through. Returns how many it passed over, fewer only where Next()
  // would have come back empty.
  size_t Skip(size_t records);

  // Whether the input ended (as opposed to the limit being reached).
  bool AtEnd() const { return ended_ && used_ + recordSize_ > filled_; }
  // The bytes of a partial record at the end of the input.
  ByteSpan Remainder() const;
  // The reason of a failed read; empty when every read succeeded.
  const std::string& error() const { return error_; }

 private:
  void Refill();
  // One read of up to into.size() bytes from the file (record_reader_file.cc)
  // or from memory. Returns the system's reason of a failed read, else "".
  std::string ReadBlock(std::span<uint8_t> into, size_t& delivered);
  std::string ReadFromFile(std::span<uint8_t> into, size_t& delivered);
  // Moves the input itself past up to `records` whole records, where it can.
  size_t SkipInInput(size_t records);
  size_t SkipInFile(size_t records);
  void CloseFile();

  size_t recordSize_;
  size_t recordsLeft_;
  std::vector<uint8_t> block_;
  size_t filled_ = 0;
  size_t used_ = 0;
  bool ended_ = false;
  std::optional<ByteSpan> memory_;
  PlatformHandle handle_ = kInvalidHandle;
  std::string error_;
};

// The next record that `selected` holds, counting from `number`, which the
// next record of the reader has: passes over those not selected and sets
// `number` to the record's own. Empty at the end of the input or of the
// selection.
ByteSpan NextSelected(RecordReader& reader, const RecordList& selected, size_t& number);

}  // namespace chart2auto

#endif  // CHART2AUTO_DUMP_RECORD_READER_H_
