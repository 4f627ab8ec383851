// Linked into a test build of autodump with -Wl,--wrap=read. Reads of the
// file that AUTODUMP_FAIL_READ names ("-" for standard input) hand over at
// most 1000 bytes each, as a pipe does, and the one numbered
// AUTODUMP_FAIL_READ_AT (from 1) fails with EIO, as a disk with a bad
// sector does. Every other read is the system's own.

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);

namespace {

constexpr size_t kPiece = 1000;

bool IsFailingFile(int fd) {
  const char* failing = std::getenv("AUTODUMP_FAIL_READ");
  if (failing == nullptr) return false;
  if (std::strcmp(failing, "-") == 0) return fd == STDIN_FILENO;
  struct stat named;
  struct stat reading;
  return stat(failing, &named) == 0 && fstat(fd, &reading) == 0 && named.st_dev == reading.st_dev &&
         named.st_ino == reading.st_ino;
}

}  // namespace

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  static long reads = 0;
  if (!IsFailingFile(fd)) return __real_read(fd, buffer, count);
  const char* at = std::getenv("AUTODUMP_FAIL_READ_AT");
  if (at != nullptr && ++reads == std::atol(at)) {
    errno = EIO;
    return -1;
  }
  return __real_read(fd, buffer, count < kPiece ? count : kPiece);
}
