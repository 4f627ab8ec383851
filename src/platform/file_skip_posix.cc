// Passing over whole blocks of a regular file on POSIX, unread.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/platform_file.h"

namespace chart2auto {

uint64_t SkipWholeBlocks(PlatformHandle handle, uint64_t blockSize, uint64_t count) {
  const int fd = static_cast<int>(handle);
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  const off_t position = lseek(fd, 0, SEEK_CUR);
  // At or past the end no whole block is left, and this check also keeps the difference below from
  // going negative.
  if (position < 0 || position >= status.st_size) return 0;
  // Only whole blocks are passed: 10 bytes left in blocks of 4 gives 2, and the last 2 bytes are
  // left to read.
  const uint64_t blocks =
      std::min(count, static_cast<uint64_t>(status.st_size - position) / blockSize);
  if (lseek(fd, static_cast<off_t>(blocks * blockSize), SEEK_CUR) < 0) return 0;
  return blocks;
}

}  // namespace chart2auto
