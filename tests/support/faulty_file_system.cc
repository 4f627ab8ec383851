/*
 * Passes every call to the system file system except for the chosen files. Reads of readFile are
 * capped at kPiece bytes and counted, and the failingRead-th read returns kIoDeviceError with
 * nothing read. A close of closeFile really closes the file before reporting that error.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

#include "platform/file_identity.h"

namespace chart2auto {
namespace {

bool IsFile(PlatformHandle handle, const std::string& name) {
  if (name.empty()) return false;
  if (name == "-") return handle == StandardInputHandle();
  return IsFileNamed(handle, name.c_str());
}

}  // namespace

int32_t FaultyFileSystem::ReadSome(PlatformHandle handle, std::span<uint8_t> buffer, size_t& got) {
  FileSystem& system = SystemFileSystem();
  if (!IsFile(handle, faults_.readFile)) return system.ReadSome(handle, buffer, got);
  // A failingRead of 0 never matches, since the count is at least 1 after the increment.
  if (++reads_ == faults_.failingRead) {
    got = 0;
    return kIoDeviceError;
  }
  return system.ReadSome(handle, buffer.first(std::min(buffer.size(), kPiece)), got);
}

int32_t FaultyFileSystem::Close(PlatformHandle handle) {
  const bool fails = IsFile(handle, faults_.closeFile);
  const int32_t code = SystemFileSystem().Close(handle);
  // A real close failure keeps its own code; only a success is turned into the error.
  return fails && code == 0 ? kIoDeviceError : code;
}

}  // namespace chart2auto
