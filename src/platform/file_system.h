// The calls that read record files and close them, behind an interface: the
// platform's own by default, and in a test build one that fails where the
// test says, as a disk with a bad sector or a network file system that lost
// data in write-back does. Every other file call goes to the system itself.

#ifndef CHART2AUTO_PLATFORM_FILE_SYSTEM_H_
#define CHART2AUTO_PLATFORM_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/platform_file.h"

namespace chart2auto {

class FileSystem {
 public:
  // One read of up to buffer.size() bytes; `got` tells how many arrived,
  // 0 at the end of the input. Returns 0 or the platform's error code, as
  // ReadFully does.
  virtual int32_t ReadSome(PlatformHandle handle, std::span<uint8_t> buffer, size_t& got) = 0;
  // Closes the handle; 0 or the platform's error code.
  virtual int32_t Close(PlatformHandle handle) = 0;

 protected:
  ~FileSystem() = default;
};

// The system's own calls.
FileSystem& SystemFileSystem();

// What ReadFully and CloseFile call: SystemFileSystem() until UseFileSystem.
FileSystem& ActiveFileSystem();

// Sends ReadFully and CloseFile through fileSystem from now on; it must
// stay for as long as files are read or closed.
void UseFileSystem(FileSystem& fileSystem);

}  // namespace chart2auto

#endif  // CHART2AUTO_PLATFORM_FILE_SYSTEM_H_
