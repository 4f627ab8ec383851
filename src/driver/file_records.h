// The console converter's records: a record file on each side.

#ifndef CHART2AUTO_DRIVER_FILE_RECORDS_H_
#define CHART2AUTO_DRIVER_FILE_RECORDS_H_

#include <cstdint>
#include <span>

#include "driver/record_file.h"
#include "driver/record_stream.h"

namespace chart2auto {

// The named file read record by record; an empty name means standard input.
// REQUIRES: name outlives the source.
class FileRecordSource final : public RecordSource {
 public:
  FileRecordSource(const char* name, int32_t recordSize) : name_(name), recordSize_(recordSize) {}

  void Open(int32_t& pendingIoError) override {
    OpenRecordFile(file_, name_, recordSize_, pendingIoError);
  }
  void Read(std::span<uint8_t> record, int32_t& pendingIoError) override {
    ReadRecord(file_, record, pendingIoError);
  }
  void Close(int32_t& pendingIoError) override { CloseRecordFile(file_, pendingIoError); }

 private:
  const char* name_;
  int32_t recordSize_;
  RecordFile file_;
};

// The named file, created or emptied, written record by record.
// REQUIRES: name outlives the sink.
class FileRecordSink final : public RecordSink {
 public:
  FileRecordSink(const char* name, int32_t recordSize) : name_(name), recordSize_(recordSize) {}

  void Create(int32_t& pendingIoError) override {
    CreateRecordFile(file_, name_, recordSize_, pendingIoError);
  }
  void Write(std::span<const uint8_t> record, int32_t& pendingIoError) override {
    WriteRecord(file_, record, pendingIoError);
  }
  void Close(int32_t& pendingIoError) override { CloseRecordFile(file_, pendingIoError); }

 private:
  const char* name_;
  int32_t recordSize_;
  RecordFile file_;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_FILE_RECORDS_H_
