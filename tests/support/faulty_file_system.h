// The system's own file calls but for the faults a test chooses: reads of
// one file that hand over at most kPiece bytes each, as a pipe does, one of
// which fails as a disk with a bad sector does; and a close of one file that
// closes it and then fails, as a network file system does when it lost data
// in write-back.

#ifndef CHART2AUTO_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_H_
#define CHART2AUTO_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/file_system.h"

namespace chart2auto {

struct Faults {
  std::string readFile;   // whose reads come in pieces; "-" standard input, empty none
  long failingRead = 0;   // which of readFile's reads fails, from 1; 0 none
  std::string closeFile;  // whose close fails; empty none
};

class FaultyFileSystem final : public FileSystem {
 public:
  static constexpr size_t kPiece = 1000;
  // What both platforms answer for an I/O device error: ERROR_IO_DEVICE on
  // Windows, the code that EIO becomes on POSIX.
  static constexpr int32_t kIoDeviceError = 1117;

  explicit FaultyFileSystem(Faults faults) : faults_(std::move(faults)) {}

  int32_t ReadSome(PlatformHandle handle, std::span<uint8_t> buffer, size_t& got) override;
  int32_t Close(PlatformHandle handle) override;

 private:
  Faults faults_;
  long reads_ = 0;  // of readFile so far
};

}  // namespace chart2auto

#endif  // CHART2AUTO_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_H_
