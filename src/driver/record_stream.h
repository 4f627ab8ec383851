// Where a run's records come from and go to: the chart file and AUTO.DAT on
// disk for the console converter, byte buffers for the browser module.
//
// The operations follow the record files' contract (record_file.h): they
// return nothing and leave a failure's code in pendingIoError, which the run
// takes or checks after each of them.

#ifndef CHART2AUTO_DRIVER_RECORD_STREAM_H_
#define CHART2AUTO_DRIVER_RECORD_STREAM_H_

#include <cstdint>
#include <span>

namespace chart2auto {

class RecordSource {
 public:
  virtual void Open(int32_t& pendingIoError) = 0;
  // Fills record with the next record; code 100 when the source ends first.
  virtual void Read(std::span<uint8_t> record, int32_t& pendingIoError) = 0;
  virtual void Close(int32_t& pendingIoError) = 0;

 protected:
  ~RecordSource() = default;
};

class RecordSink {
 public:
  // Starts the sink empty.
  virtual void Create(int32_t& pendingIoError) = 0;
  // Appends one record.
  virtual void Write(std::span<const uint8_t> record, int32_t& pendingIoError) = 0;
  virtual void Close(int32_t& pendingIoError) = 0;

 protected:
  ~RecordSink() = default;
};

}  // namespace chart2auto

#endif  // CHART2AUTO_DRIVER_RECORD_STREAM_H_
