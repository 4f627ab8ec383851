// Linked into a test build of the converter with -Wl,--wrap=close: close()
// of the file that CHART2AUTO_FAIL_CLOSE names (from the working directory)
// closes it and then fails with EIO, as a network file system does when it
// lost data in write-back. Every other close is the system's own.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" int __real_close(int fd);

extern "C" int __wrap_close(int fd) {
  const char* failing = std::getenv("CHART2AUTO_FAIL_CLOSE");
  struct stat named;
  struct stat closing;
  const bool fails = failing != nullptr && stat(failing, &named) == 0 && fstat(fd, &closing) == 0 &&
                     named.st_dev == closing.st_dev && named.st_ino == closing.st_ino;
  const int result = __real_close(fd);
  if (!fails || result != 0) return result;
  errno = EIO;
  return -1;
}
