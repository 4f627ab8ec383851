// Passing over whole blocks of a disk file on Windows, unread.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>

#include "platform/platform_file.h"

namespace chart2auto {

uint64_t SkipWholeBlocks(PlatformHandle handle, uint64_t blockSize, uint64_t count) {
  const HANDLE file = reinterpret_cast<HANDLE>(handle);
  LARGE_INTEGER size;
  LARGE_INTEGER position;
  LARGE_INTEGER move{};
  // A zero move from the current position reads the position without moving it; handles that are
  // not disk files pass over none.
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size) ||
      !SetFilePointerEx(file, move, &position, FILE_CURRENT) ||
      position.QuadPart >= size.QuadPart) {
    return 0;
  }
  const uint64_t blocks =
      std::min(count, static_cast<uint64_t>(size.QuadPart - position.QuadPart) / blockSize);
  // blocks * blockSize is at most the bytes left, so it fits in a LONGLONG.
  move.QuadPart = static_cast<LONGLONG>(blocks * blockSize);
  // A failed move counts as no blocks passed.
  return SetFilePointerEx(file, move, nullptr, FILE_CURRENT) ? blocks : 0;
}

}  // namespace chart2auto
