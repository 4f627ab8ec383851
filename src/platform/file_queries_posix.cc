// Questions about names and handles on POSIX that open and hold nothing.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform_file.h"

namespace chart2auto {

PlatformHandle StandardInputHandle() {
  return STDIN_FILENO;
}

bool FileIsMissing(const char* name) {
  struct stat status;
  return stat(name, &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace chart2auto
