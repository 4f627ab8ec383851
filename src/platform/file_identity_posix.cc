// Files told apart on POSIX by their device and inode.

#include <sys/stat.h>

#include "platform/file_identity.h"

namespace chart2auto {

bool IsFileNamed(PlatformHandle handle, const char* name) {
  struct stat named;
  struct stat open;
  return stat(name, &named) == 0 && fstat(static_cast<int>(handle), &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace chart2auto
